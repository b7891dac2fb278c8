#pragma once
// The main window: the catalogue of frames and scripts, the frame and script panels, the
// menus and the status bar. Its methods read the controls, call the core and write back.
//
// The class is implemented over several files, one concern each:
//   TfrmMain.cpp          construction, start-up, shutdown, window menu, help labels, timers
//   TfrmMainLayout.cpp    building the components
//   TfrmMainConfig.cpp    configuration files and their menus
//   TfrmMainLink.cpp      connection and frame transmission
//   TfrmMainFrame.cpp     the frame panel: value lists, baud rates, encoder, frame records
//   TfrmMainCatalogue.cpp the list and the editing workflow, the Send button
//   TfrmMainScript.cpp    the script panel

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTimer;

namespace sorvan {
struct RunFlags;
}

namespace sorvan::module {
class ModuleSession;
}

namespace sorvan::gui {
class StatusPortPanel;
class GuiHost;
}  // namespace sorvan::gui

class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);
  ~TfrmMain() override;

  // ---- State read and written by the other windows (Windows-1252 texts) ----
  std::string frameHex;  // last encoded BitString, padded, as upper-case hex
  int frameBits = 0;     // its length in bits before padding
  std::string lastConfigPath;
  std::string pendingCommand;
  std::string lastResult;
  // The shared flags (sending, stopRequested, running); they live in frmExecution.
  sorvan::RunFlags& runFlags() const;

  // ---- What the shell asks of the world; tests replace these ----
  // The path chosen in the open / save dialog of the configuration menus, empty on cancel.
  std::function<QString()> chooseConfigToLoad;
  std::function<QString()> chooseConfigToSave;
  // Where "LastSorvan.cfg" is read and written; `forSaving` may create the user's folder.
  std::function<std::string(bool forSaving)> lastConfigurationPath;
  // Ends the process at once with `code` (FormClose, a failed start-up).
  std::function<void(int code)> exitProcess;

  // ---- Operations ----
  void StartUp();
  bool EncodeFrame();
  void ShowFrameEntry();
  void ShowScriptEntry();
  std::string BuildFrameRecord();
  std::string buildScriptRecord();
  int LoadConfigFile(const std::string& path);
  void SaveConfigFile(const std::string& path);
  void SaveLastConfiguration();
  void Connect();
  void Disconnect();
  int SendFrameRecord(const std::string& record);
  void EnterFrameEdit();
  void LeaveFrameEdit();
  void EnterScriptEdit();
  void LeaveScriptEdit();
  // Browse state without selection: edit modes left, panels and editor hidden, nothing
  // selected, the buttons that act on a selection disabled.
  void EnterBrowseWithoutSelection();
  void FillParameterLists();

  // ---- The catalogue, as the list holds it ----
  int recordCount() const;
  std::string recordAt(int index) const;
  void setRecordAt(int index, const std::string& record);
  void appendRecord(const std::string& record);
  std::vector<std::string> catalogueRecords() const;
  void setCatalogue(const std::vector<std::string>& records);
  int selectedIndex() const;  // -1 when nothing is selected
  void selectIndex(int index);

  // ---- Send button caption, kept in step with its menu twin ----
  QString sendCaption() const;
  void setSendCaption(const QString& caption);

  // ---- Status bar: panels 1 and 2 are text; panel 0 shows port and link lamp ----
  void setStatusText(int panel, const QString& text);
  QString statusText(int panel) const;
  void repaintStatus();

  // ---- Components (objectName = member name) ----
  QFrame* Panel1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QListWidget* lstTrames = nullptr;
  QPushButton* butNouvelleTrame = nullptr;
  QPushButton* butNouveauScript = nullptr;
  QPushButton* butCopier = nullptr;
  QPushButton* butSupprimer = nullptr;
  QPushButton* butModifier = nullptr;
  QPushButton* butEnvoyer = nullptr;
  QLabel* imgT = nullptr;
  QLabel* imgS = nullptr;
  QLabel* imgUp = nullptr;
  QLabel* imgDown = nullptr;
  QLabel* lblAideListe = nullptr;

  QGroupBox* panTrame = nullptr;
  QLineEdit* txtNom = nullptr;
  QLineEdit* txtContenu = nullptr;
  QComboBox* cboBit = nullptr;
  QComboBox* cboSettle = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* lblBaudRate = nullptr;
  QLabel* lblManchester = nullptr;
  QRadioButton* chkASK = nullptr;
  QRadioButton* chkFSK = nullptr;
  QCheckBox* chkBounce = nullptr;
  QCheckBox* chkJitter = nullptr;
  QCheckBox* chkGlitch = nullptr;
  QComboBox* cboBounce = nullptr;
  QComboBox* cboJitter = nullptr;
  QComboBox* cboGBitNumber = nullptr;
  QComboBox* cboGlitchAvant = nullptr;
  QComboBox* cboGlitchPendant = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* butEnregistrerTrame = nullptr;
  QPushButton* butAnnulerTrame = nullptr;
  QLineEdit* txtCodage = nullptr;
  QLabel* lblNbits = nullptr;
  QLabel* lblUsedBytes = nullptr;

  QGroupBox* panScript = nullptr;
  QLineEdit* txtNomScript = nullptr;
  QPlainTextEdit* txtScript = nullptr;
  QPushButton* butTestSyntaxe = nullptr;
  QComboBox* cboListeTrames = nullptr;
  QPushButton* butAnnulerScript = nullptr;
  QPushButton* butEnregistrerScript = nullptr;
  QLabel* Label6 = nullptr;

  QStatusBar* stbStatus = nullptr;
  sorvan::gui::StatusPortPanel* statusPanel0 = nullptr;
  QLabel* statusPanel1 = nullptr;
  QLabel* statusPanel2 = nullptr;

  QMenu* Programme1 = nullptr;
  QAction* mnuHardware = nullptr;
  QAction* LoadConfiguration = nullptr;
  QAction* mnuSaveConfiguration = nullptr;
  QAction* mnuQuitter = nullptr;
  QAction* mnuConDec = nullptr;
  QAction* mnuEnvoyer = nullptr;
  QMenu* mnuFenetre = nullptr;
  QAction* mnuReduire = nullptr;
  QAction* mnuAgrandir = nullptr;
  QAction* mnuResterAuDessus = nullptr;
  QAction* mnuTraces = nullptr;
  QMenu* Aide1 = nullptr;
  QAction* mnuAide = nullptr;
  QAction* mnuIndex = nullptr;
  QAction* mnuSchematic = nullptr;
  QAction* mnuVersion = nullptr;
  QAction* acAideIndex = nullptr;
  QAction* acAideContent = nullptr;

  QTimer* tmrDll = nullptr;
  QTimer* tmrRemote = nullptr;

 public slots:
  // Catalogue list and workflow
  void lstTramesClick();
  void lstTramesDblClick();
  void butNouvelleTrameClick();
  void butNouveauScriptClick();
  void butModifierClick();
  void butCopierClick();
  void butSupprimerClick();
  void imgUpClick();
  void imgDownClick();
  void butEnvoyerClick();
  void butEnregistrerTrameClick();
  void butAnnulerTrameClick();
  void butEnregistrerScriptClick();
  void butAnnulerScriptClick();
  void butTestSyntaxeClick();
  void txtScriptDblClick();
  void cboListeTramesClick(int index);
  // Frame panel
  void cboBitChange();
  void chkBounceClick();
  void chkJitterClick();
  void chkGlitchClick();
  // Menus
  void mnuHardwareClick();
  void LoadConfigurationClick();
  void mnuSaveConfigurationClick();
  void mnuQuitterClick();
  void mnuConDecClick();
  void mnuReduireClick();
  void mnuAgrandirClick();
  void mnuResterAuDessusClick();
  void mnuTracesClick();
  void acAideIndexExecute();
  void acAideContentExecute();
  void mnuSchematicClick();
  void mnuVersionClick();
  // Help labels
  void AideListeClick();
  void AideTrameClick();
  void AideScriptClick();
  void AideParasitesClick();
  // Timers
  void tmrDllTimer();
  void tmrRemoteTimer();

 protected:
  void closeEvent(QCloseEvent* event) override;    // FormClose
  void resizeEvent(QResizeEvent* event) override;  // the bottom anchors
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout (TfrmMainLayout.cpp)
  void buildMenus();
  void buildCatalogueGroup(QWidget* client);
  void buildFramePanel(QWidget* client);
  void buildScriptPanel(QWidget* client);
  void buildStatusBar();
  void connectHandlers();
  // Key handlers reached through eventFilter (TfrmMainCatalogue.cpp, TfrmMainScript.cpp)
  bool lstTramesKeyDown(int key, Qt::KeyboardModifiers modifiers);
  bool txtScriptKeyDown(int key);
  // Which picture-label was clicked (TfrmMain.cpp dispatches)
  bool handlePictureClick(QObject* watched);

  sorvan::gui::GuiHost* host_ = nullptr;

  // Construction steps and the link (TfrmMain.cpp, TfrmMainLink.cpp)
  void installDefaultServices();
  void placeAnchored();
  void showHelp();
  sorvan::module::ModuleSession& session();
  void linkChanged(bool open);
  int chosenPort() const;
  bool linkIsOpen() const;
  // Configuration files by file-system path (UTF-8), with the name messages show
  // (TfrmMainConfig.cpp)
  int loadConfiguration(const std::string& fileSystemPath, const std::string& shownName);
  bool saveConfiguration(const std::string& fileSystemPath, std::string& error);
  std::unique_ptr<sorvan::module::ModuleSession> session_;

  // The catalogue workflow (TfrmMainFrame.cpp, TfrmMainCatalogue.cpp, TfrmMainScript.cpp)
  // Shows the selected frame record; false, after its message, when it cannot be read whole.
  bool showFrameRecord();
  // The controls the edit modes switch off: the six entry buttons, the Send menu, the list.
  void setEntryControlsEnabled(bool enabled);
  // Modify, Copy, Delete, Send and its menu twin: they act on a selected entry.
  void setSelectionButtonsEnabled(bool enabled);
};

namespace sorvan::gui {
// Window colour for a field open to editing, button-face colour otherwise.
void paintField(QWidget* field, bool windowColour);
}  // namespace sorvan::gui
