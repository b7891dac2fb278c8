#pragma once
// The main window: the catalogue panel, the frame and script panels, the menus and the
// status bar, wired together. The panels own their controls; this class runs the editing
// workflow between them, the transmission, the configuration files and the window menus.
//
// The class is implemented over a few files, one concern each:
//   MainWindow.cpp         construction and wiring, start-up, close, window menu, help
//   MainWindowScreen.cpp   fitting the window to a small or scaled screen
//   MainWindowEditing.cpp  selection, edit modes, New / Modify / Copy / Save / Cancel / Delete
//   MainWindowSending.cpp  Send / Execute / Stop, connection and the module session
//   MainWindowConfig.cpp   configuration files and their menus
//   MainWindowHistory.cpp  undo and redo of catalogue changes
//   MainWindowRemote.cpp   the remote channel's timers and its outcome record
//   MainWindowScript.cpp   the script check, Execute and the large editor

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/EditModes.h"

class QFrame;
class QScrollArea;
class QTimer;

namespace sorvan {
struct RunFlags;
}

namespace sorvan::catalogue {
class CatalogueHistory;
struct CatalogueState;
}  // namespace sorvan::catalogue

namespace sorvan::module {
class ModuleSession;
}

namespace sorvan::gui {

class CataloguePanel;
class FramePanel;
class GuiHost;
class MainMenu;
class RemoteControl;
class RemotePoller;
class ScriptPanel;
class StatusBar;
class WaveformDock;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What the window asks of the world; tests replace these.
  using ChooseFile = std::function<QString()>;                    // empty on cancel
  using ConfigPath = std::function<std::string(bool forSaving)>;  // "LastSorvan.cfg"
  using ExitProcess = std::function<void(int code)>;

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  void setConfigDialogs(ChooseFile toLoad, ChooseFile toSave);
  void setLastConfigurationPath(ConfigPath path);
  void setExitProcess(ExitProcess exit);

  // Loads "LastSorvan.cfg"; called once, after every window exists.
  void startUp();

  // ---- The panels ----
  CataloguePanel& catalogue() const { return *catalogue_; }
  FramePanel& framePanel() const { return *framePanel_; }
  WaveformDock& waveform() const { return *waveform_; }
  ScriptPanel& scriptPanel() const { return *scriptPanel_; }

  // ---- State other windows read ----
  RunFlags& runFlags() const;
  // The remote channel (off unless a controlling program made its block before the start).
  RemoteControl& remoteControl();
  // Outcome of the last transmission or run ("Sent", "Executed"), kept by the remote channel.
  const std::string& lastResult() const;
  // Where "LastSorvan.cfg" was read at start (Windows-1252).
  const std::string& lastConfigPath() const { return lastConfigPath_; }

  // ---- Operations (also for the script run and the remote channel) ----
  void showFrameEntry();
  void showScriptEntry();
  void applyEditMode(catalogue::EditMode mode);
  // Browse without selection: edit modes left, panels and editor hidden, nothing selected,
  // the buttons that act on a selection disabled.
  void enterBrowseWithoutSelection();
  int loadConfigFile(const std::string& path);  // Windows-1252 path; 0 when loaded
  void saveConfigFile(const std::string& path);
  void saveLastConfiguration();
  void connectModule();
  void disconnectModule();
  // Transmits a catalogue record (read here, once); the time limit follows the record.
  int sendFrameRecord(const std::string& record);
  // Checks and runs the script of the script panel; returns when the run has ended.
  void runScript();
  // A script check under way: Test disabled; then its outcome in status panel 2, Test
  // enabled again whatever the mode.
  void showCheckStarted();
  void showCheckResult(int result);

  // ---- Send button caption, kept in step with its menu twin ----
  QString sendCaption() const;
  void setSendCaption(const QString& caption);

  // ---- Status bar: panels 1 and 2 are text; panel 0 shows the port and the link lamp ----
  void setStatusText(int panel, const QString& text);
  QString statusText(int panel) const;
  bool linkLampOn() const;
  // A short note over the status bar for a few seconds (a refused character); empty if none.
  QString shownNote() const;

 public slots:
  void showNote(const QString& note);
  void repaintStatus();
  // The catalogue workflow
  void showSelectedEntry();
  void sendUnlessStopping();
  void newFrame();
  void newScript();
  void modifyEntry();
  void copyEntry();
  void deleteEntry();
  void sendOrStop();
  void saveFrame();
  void cancelFrame();
  void saveScript();
  void cancelScript();
  void checkScript();
  void openScriptEditor();
  // Undo and redo of catalogue changes (save, delete, move, copy, new, load), in browse mode
  void undoCatalogueChange();
  void redoCatalogueChange();
  // Menus
  void showHardwareSettings();
  void loadConfigurationFromDialog();
  void saveConfigurationFromDialog();
  void toggleConnection();
  void minimizeHeight();
  void maximizeHeight();
  void setStayOnTop(bool onTop);
  void showTraces();
  void showSchematic();
  void showAbout();
  void showHelpIndex();
  void showHelpContent();
  void openHelpAt(const QString& topic);
  // Remote channel timers
  void pollRemote();
  void hideIfRemoteControlled();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Construction (MainWindow.cpp)
  void buildPanels();
  void buildTimers();
  void buildWaveform();
  void connectCatalogue();
  void connectPanels();
  void connectMenu();
  void installDefaultServices();
  void placeAnchored();
  // Screen (MainWindowScreen.cpp)
  void fitToScreen();
  // Editing (MainWindowEditing.cpp)
  std::optional<catalogue::EntryKind> selectedKind() const;
  bool showFrameRecord();
  // After a transmission or a run: entries clicked meanwhile were only highlighted, so the
  // panel and the caption now follow the selection (an edit begun meanwhile keeps its panel).
  void followSelectionAfterRun(int selectedAtStart);
  void appendAndSelect(const std::string& record);
  void fillSendStatements();
  void runScriptFromButton();
  // Link (MainWindowSending.cpp)
  module::ModuleSession& session();
  int chosenPort() const;
  // 0: no port chosen.
  void setChosenPort(int port);
  int shownPort() const;
  bool linkIsOpen() const;
  // History (MainWindowHistory.cpp)
  // `choosesPort`: the change sets the chosen port too, so undoing it brings that back.
  void rememberCatalogue(const std::string& change, bool choosesPort = false);
  catalogue::CatalogueState catalogueState() const;
  void restoreCatalogue(const catalogue::CatalogueState& state);
  void updateUndoActions();
  // Configuration (MainWindowConfig.cpp)
  int loadConfiguration(const std::string& fileSystemPath, const std::string& shownName);
  int loadLastConfiguration(const std::string& fileSystemPath, const std::string& shownName);
  void applyConfiguration(const catalogue::LoadedConfig& config);
  void loadSampleCatalogue();
  bool saveConfiguration(const std::string& fileSystemPath, std::string& error);

  CataloguePanel* catalogue_ = nullptr;
  FramePanel* framePanel_ = nullptr;
  ScriptPanel* scriptPanel_ = nullptr;
  StatusBar* statusBar_ = nullptr;
  MainMenu* menu_ = nullptr;
  WaveformDock* waveform_ = nullptr;
  QFrame* menuRule_ = nullptr;
  QScrollArea* clientScroller_ = nullptr;
  RemotePoller* remotePoller_ = nullptr;
  QTimer* remoteHideTimer_ = nullptr;
  std::unique_ptr<GuiHost> host_;
  std::unique_ptr<module::ModuleSession> session_;
  std::unique_ptr<RemoteControl> remote_;
  std::unique_ptr<catalogue::CatalogueHistory> history_;

  ChooseFile chooseConfigToLoad_;
  ChooseFile chooseConfigToSave_;
  ConfigPath lastConfigurationPath_;
  ExitProcess exitProcess_;
  std::string lastConfigPath_;
  catalogue::EditMode editMode_ = catalogue::EditMode::Browse;
};

}  // namespace sorvan::gui
