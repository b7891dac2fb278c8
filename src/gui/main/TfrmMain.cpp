#include "gui/main/TfrmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "core/host/RunFlags.h"
#include "core/module/ModuleSession.h"
#include "core/text/Cp1252.h"
#include "gui/host/GuiHost.h"
#include "gui/main/StatusPortPanel.h"
#include "gui/windows/TfrmAide.h"
#include "gui/windows/TfrmExecution.h"
#include "gui/windows/TfrmSchematic.h"
#include "gui/windows/TfrmVersionContacts.h"
#include "gui/windows/Windows.h"
#include "platform/ConfigLocation.h"

namespace {

constexpr int kWidth = 442;
constexpr int kMinimumHeight = 602;
constexpr int kPanelsTop = 176;
constexpr int kCatalogueHeight = 162;
constexpr int kListHeight = 130;

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Sorvan v1.5");
  // Numbers are written and read with '.' whatever the user's regional settings.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());

  QFont windowFont = font();
  windowFont.setPointSize(8);
  setFont(windowFont);
  setMinimumSize(kWidth, kMinimumHeight);
  setMaximumWidth(kWidth);
  resize(kWidth, kMinimumHeight);

  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  buildMenus();
  buildCatalogueGroup(client);
  buildFramePanel(client);
  buildScriptPanel(client);
  buildStatusBar();
  host_ = new sorvan::gui::GuiHost(*this);
  installDefaultServices();
  statusPanel0->setSources([this] { return chosenPort(); }, [this] { return linkIsOpen(); });
  connectHandlers();

  panTrame->move(5, kPanelsTop);
  panScript->move(5, kPanelsTop);
  FillParameterLists();
  if (const QScreen* screen = this->screen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

TfrmMain::~TfrmMain() {
  session_.reset();
  delete host_;
}

void TfrmMain::installDefaultServices() {
  chooseConfigToLoad = [this] {
    QFileDialog dialog(this, QString(), QString(), "Configuration File (*.cfg);;Ini File (*.ini)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("cfg");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  chooseConfigToSave = [this] {
    QFileDialog dialog(this, QString(), QString(), "Configuration File (*.cfg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("cfg");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  lastConfigurationPath = [](bool forSaving) {
    return sorvan::platform::lastConfigurationPath(forSaving);
  };
  exitProcess = [](int code) {
    std::fflush(nullptr);
    std::_Exit(code);
  };
}

sorvan::RunFlags& TfrmMain::runFlags() const {
  // Before the execution window exists (the main window is created first) nothing runs yet.
  static sorvan::RunFlags beforeExecutionWindow;
  return frmExecution != nullptr ? frmExecution->flags() : beforeExecutionWindow;
}

void TfrmMain::StartUp() {
  const std::string fileSystemPath = lastConfigurationPath(false);
  lastConfigPath = sorvan::text::utf8ToCp1252(fileSystemPath);
  // A missing file leaves the catalogue empty and the port at COM1; a "PortCom" that does
  // not convert throws out of here and ends the program after its message.
  loadConfiguration(fileSystemPath, lastConfigPath);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  SaveLastConfiguration();
  event->accept();
  exitProcess(1);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  placeAnchored();
}

// The list grows with the window; the parameter panels keep their distance to the bottom.
void TfrmMain::placeAnchored() {
  if (GroupBox2 == nullptr) return;
  const int grown = std::max(0, height() - kMinimumHeight);
  GroupBox2->resize(GroupBox2->width(), kCatalogueHeight + grown);
  lstTrames->resize(lstTrames->width(), kListHeight + grown);
  panTrame->move(panTrame->x(), kPanelsTop + grown);
  panScript->move(panScript->x(), kPanelsTop + grown);
}

void TfrmMain::mnuQuitterClick() {
  close();
}

void TfrmMain::mnuReduireClick() {
  resize(width(), minimumHeight());
}

// There is no maximum height: "Maximize" makes the window as tall as the screen allows.
void TfrmMain::mnuAgrandirClick() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const int decoration = frameGeometry().height() - geometry().height();
  const int target = std::max(minimumHeight(), available.height() - decoration);
  resize(width(), target);
  move(x(), available.top());
}

void TfrmMain::mnuResterAuDessusClick() {
  const bool onTop = mnuResterAuDessus->isChecked();
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (wasVisible) show();  // changing the flags hides the window
}

void TfrmMain::mnuTracesClick() {
  if (frmExecution != nullptr) frmExecution->show();
}

void TfrmMain::mnuSchematicClick() {
  if (frmSchematic != nullptr) frmSchematic->show();
}

void TfrmMain::mnuVersionClick() {
  if (frmVersionContacts != nullptr) frmVersionContacts->exec();
}

// The help viewer's topics come with the help document; until then every entry shows it.
void TfrmMain::showHelp() {
  if (frmAide == nullptr) return;
  frmAide->show();
  frmAide->raise();
}

void TfrmMain::acAideIndexExecute() {
  showHelp();
}
void TfrmMain::acAideContentExecute() {
  showHelp();
}
void TfrmMain::AideListeClick() {
  showHelp();
}
void TfrmMain::AideTrameClick() {
  showHelp();
}
void TfrmMain::AideScriptClick() {
  showHelp();
}
void TfrmMain::AideParasitesClick() {
  showHelp();
}

// The remote channel polls here once it is started; it does not exist yet.
void TfrmMain::tmrDllTimer() {}

// Fires once after start-up; the remote channel will hide a remote-controlled window here.
void TfrmMain::tmrRemoteTimer() {
  tmrRemote->stop();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (handlePictureClick(watched)) return true;
      break;
    case QEvent::MouseButtonDblClick:
      if (txtScript != nullptr && watched == txtScript->viewport()) txtScriptDblClick();
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (watched == txtScript) return txtScriptKeyDown(key->key());
      if (watched == lstTrames) {
        if (lstTramesKeyDown(key->key(), key->modifiers())) return true;
        // A selection moved with the keyboard counts as a click on the new line.
        const int before = lstTrames->currentRow();
        static_cast<QObject*>(lstTrames)->event(event);
        if (lstTrames->currentRow() != before) lstTramesClick();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::handlePictureClick(QObject* watched) {
  const std::pair<QObject*, void (TfrmMain::*)()> targets[] = {
      {imgUp, &TfrmMain::imgUpClick},
      {imgDown, &TfrmMain::imgDownClick},
      {lblAideListe, &TfrmMain::AideListeClick},
      {Label7, &TfrmMain::AideTrameClick},
      {Label6, &TfrmMain::AideScriptClick},
      {Label27, &TfrmMain::AideParasitesClick},
  };
  for (const auto& [target, handler] : targets) {
    if (watched == target) {
      (this->*handler)();
      return true;
    }
  }
  return false;
}

void TfrmMain::setStatusText(int panel, const QString& text) {
  if (panel == 1) statusPanel1->setText(text);
  if (panel == 2) statusPanel2->setText(text);
}

QString TfrmMain::statusText(int panel) const {
  if (panel == 0) return statusPanel0->portText();
  if (panel == 1) return statusPanel1->text();
  if (panel == 2) return statusPanel2->text();
  return {};
}

void TfrmMain::repaintStatus() {
  stbStatus->repaint();
}
