/*
 * Builds the main window. It sets a C numeric locale and a fixed width, then creates the menu,
 * panels, timers, GUI host, services and signal wiring, in an order where each step finds what it
 * needs already made. Width never changes: height growth widens the catalogue list and pushes the
 * parameter panels down. Start-up loads the last configuration and starts the remote channel,
 * while closing saves it and ends the process through exitProcess_. The remaining methods answer
 * window-menu commands and forward help and status-bar requests. File dialogs, the
 * last-configuration path and process exit are std::function members, filled with working defaults
 * and replaceable through the setters.
 */
#include "gui/main/MainWindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "core/catalogue/CatalogueHistory.h"
#include "core/host/RunFlags.h"
#include "core/module/ModuleSession.h"
#include "core/text/Cp1252.h"
#include "gui/AppWindows.h"
#include "gui/QtText.h"
#include "gui/about/AboutWindow.h"
#include "gui/about/SchematicWindow.h"
#include "gui/help/HelpWindow.h"
#include "gui/host/GuiHost.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainMenu.h"
#include "gui/main/RemoteControl.h"
#include "gui/main/RemotePoller.h"
#include "gui/main/ScriptPanel.h"
#include "gui/main/StatusBar.h"
#include "gui/script/ScriptRunWindow.h"
#include "gui/waveform/WaveformDock.h"
#include "platform/ConfigLocation.h"

namespace sorvan::gui {

namespace {

// Minimum and maximum width are both set to this, so the user can change only the height.
constexpr int kWidth = 442;
// Also the height at which placeAnchored adds no growth.
constexpr int kMinimumHeight = 602;
// Top of the frame and script panels at the minimum height; placeAnchored adds the growth to it.
constexpr int kPanelsTop = 176;
// The bottom of the taller parameter panel (the script panel, 350 high) and a margin.
constexpr int kClientMinimumHeight = kPanelsTop + 350 + 2;
// How long showNote's message stays on the status bar: 8000 ms, that is 8 seconds.
constexpr int kNoteMilliseconds = 8000;

}  // namespace

// The undo history exists before the body runs, so every step below can use it.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), history_(std::make_unique<catalogue::CatalogueHistory>()) {
  setObjectName("mainWindow");
  setWindowTitle("Sorvan v1.5");
  // Numbers are written and read with '.' whatever the user's regional settings.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());

  QFont windowFont = font();
  // Child widgets inherit this 8-point font unless they set their own.
  windowFont.setPointSize(8);
  setFont(windowFont);
  setMinimumSize(kWidth, kMinimumHeight);
  setMaximumWidth(kWidth);
  resize(kWidth, kMinimumHeight);

  // buildPanels must precede GuiHost, which is handed the status bar it creates. The panels must
  // also exist before the connect steps and before the status bar gets its port callbacks.
  menu_ = new MainMenu(this);
  buildPanels();
  buildTimers();
  host_ = std::make_unique<GuiHost>(*statusBar_);
  installDefaultServices();
  // The status bar calls back into the window for the port and link state rather than being told
  // them.
  statusBar_->setPortSources([this] { return shownPort(); }, [this] { return linkIsOpen(); });
  connectCatalogue();
  connectPanels();
  connectMenu();
  buildWaveform();
  framePanel_->fillValueLists();
  // screen() can be null, in which case the window keeps its default position; otherwise it is
  // centred in the screen's available area.
  if (const QScreen* screen = this->screen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

MainWindow::~MainWindow() {
  // Resetting here ends remote_, then session_, while history_, host_ and the child widgets still
  // exist; under plain member destruction, history_ would be destroyed first.
  remote_.reset();
  session_.reset();
}

// The panels sit in a scrolled client: on a small or scaled screen the window gets shorter than
// designed and the panels scroll instead of running off the screen.
void MainWindow::buildPanels() {
  clientScroller_ = new QScrollArea(this);
  clientScroller_->setObjectName("clientScroller");
  clientScroller_->setFrameShape(QFrame::NoFrame);
  // A resizable widget fills a taller viewport, and the client's minimum size makes the area
  // scroll when the viewport is shorter; horizontal scrolling is off because the width is fixed.
  clientScroller_->setWidgetResizable(true);
  clientScroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* client = new QWidget;
  client->setObjectName("client");
  client->setMinimumSize(kWidth, kClientMinimumHeight);
  clientScroller_->setWidget(client);
  setCentralWidget(clientScroller_);
  menuRule_ = new QFrame(client);
  menuRule_->setObjectName("menuRule");
  // A 2-pixel sunken line across the top of the client, just under the menu bar.
  menuRule_->setGeometry(0, 0, kWidth, 2);
  menuRule_->setFrameShape(QFrame::HLine);
  menuRule_->setFrameShadow(QFrame::Sunken);
  catalogue_ = new CataloguePanel(client);
  framePanel_ = new FramePanel(client);
  scriptPanel_ = new ScriptPanel(client);
  // The status bar sits outside the scroll area, so it stays visible while the panels scroll.
  statusBar_ = new StatusBar(this);
  setStatusBar(statusBar_);
}

// The waveform follows the frame panel: a frame shown from the catalogue, or one being edited.
void MainWindow::buildWaveform() {
  waveform_ = new WaveformDock(this, [this]() -> std::optional<frame::FrameSettings> {
    // While the frame panel is hidden (a script entry shown, for example), the waveform gets
    // nothing to draw.
    if (framePanel_->isHidden()) return std::nullopt;
    return framePanel_->settingsShown();
  });
  // Edits and selection changes only schedule a refresh, so a burst of them need not redraw each
  // time.
  connect(framePanel_, &FramePanel::settingsEdited, waveform_, &WaveformDock::scheduleRefresh);
  connect(catalogue_, &CataloguePanel::entrySelected, waveform_, &WaveformDock::scheduleRefresh);
  connect(menu_, &MainMenu::waveformRequested, waveform_, &WaveformDock::showAndRaise);
  connect(menu_, &MainMenu::exportWaveformRequested, waveform_, &WaveformDock::exportWaveform);
}

void MainWindow::buildTimers() {
  remotePoller_ = new RemotePoller(this);
  remotePoller_->setObjectName("remotePoller");
  connect(remotePoller_, &RemotePoller::timeout, this, &MainWindow::pollRemote);
  // Checks every 500 ms whether the window should hide; it starts at once and runs for the
  // window's whole life.
  remoteHideTimer_ = new QTimer(this);
  remoteHideTimer_->setObjectName("remoteHideTimer");
  remoteHideTimer_->setInterval(500);
  connect(remoteHideTimer_, &QTimer::timeout, this, &MainWindow::hideIfRemoteControlled);
  remoteHideTimer_->start();
}

void MainWindow::connectCatalogue() {
  CataloguePanel* c = catalogue_;
  connect(c, &CataloguePanel::entrySelected, this, &MainWindow::showSelectedEntry);
  connect(c, &CataloguePanel::entryDoubleClicked, this, &MainWindow::sendUnlessStopping);
  connect(c, &CataloguePanel::newFrameClicked, this, &MainWindow::newFrame);
  connect(c, &CataloguePanel::newScriptClicked, this, &MainWindow::newScript);
  connect(c, &CataloguePanel::copyClicked, this, &MainWindow::copyEntry);
  connect(c, &CataloguePanel::deleteClicked, this, &MainWindow::deleteEntry);
  connect(c, &CataloguePanel::modifyClicked, this, &MainWindow::modifyEntry);
  connect(c, &CataloguePanel::sendClicked, this, &MainWindow::sendOrStop);
  // Each help button opens the help window at a fixed topic title.
  connect(c, &CataloguePanel::helpClicked, this, [this] { openHelpAt("Frames and Scripts list"); });
  // The catalogue state is recorded under "Move" before the move happens, so that undo can bring
  // it back.
  connect(c, &CataloguePanel::aboutToMove, this, [this] { rememberCatalogue("Move"); });
}

void MainWindow::connectPanels() {
  FramePanel* f = framePanel_;
  connect(f, &FramePanel::saveClicked, this, &MainWindow::saveFrame);
  connect(f, &FramePanel::cancelClicked, this, &MainWindow::cancelFrame);
  connect(f, &FramePanel::helpClicked, this, [this] { openHelpAt("Frame parameters"); });
  connect(f, &FramePanel::parasitesHelpClicked, this, [this] { openHelpAt("Parasites"); });
  ScriptPanel* s = scriptPanel_;
  connect(s, &ScriptPanel::saveClicked, this, &MainWindow::saveScript);
  connect(s, &ScriptPanel::cancelClicked, this, &MainWindow::cancelScript);
  connect(s, &ScriptPanel::checkRequested, this, &MainWindow::checkScript);
  connect(s, &ScriptPanel::helpIndexRequested, this, &MainWindow::showHelpIndex);
  connect(s, &ScriptPanel::helpClicked, this, [this] { openHelpAt("Script parameters"); });
  connect(s, &ScriptPanel::editorRequested, this, &MainWindow::openScriptEditor);
  // Characters refused by either panel are reported the same way, as a timed note.
  connect(f, &FramePanel::textRefused, this, &MainWindow::showNote);
  connect(s, &ScriptPanel::textRefused, this, &MainWindow::showNote);
}

void MainWindow::connectMenu() {
  MainMenu* m = menu_;
  connect(m, &MainMenu::hardwareSettingsRequested, this, &MainWindow::showHardwareSettings);
  connect(m, &MainMenu::loadConfigurationRequested, this, &MainWindow::loadConfigurationFromDialog);
  connect(m, &MainMenu::saveConfigurationRequested, this, &MainWindow::saveConfigurationFromDialog);
  connect(m, &MainMenu::undoRequested, this, &MainWindow::undoCatalogueChange);
  connect(m, &MainMenu::redoRequested, this, &MainWindow::redoCatalogueChange);
  // Quit goes through close(), so closeEvent saves the configuration and ends the process.
  connect(m, &MainMenu::quitRequested, this, &MainWindow::close);
  connect(m, &MainMenu::connectionRequested, this, &MainWindow::toggleConnection);
  connect(m, &MainMenu::sendRequested, this, &MainWindow::sendOrStop);
  connect(m, &MainMenu::minimizeRequested, this, &MainWindow::minimizeHeight);
  connect(m, &MainMenu::maximizeRequested, this, &MainWindow::maximizeHeight);
  connect(m, &MainMenu::stayOnTopToggled, this, &MainWindow::setStayOnTop);
  connect(m, &MainMenu::tracesRequested, this, &MainWindow::showTraces);
  connect(m, &MainMenu::helpIndexRequested, this, &MainWindow::showHelpIndex);
  connect(m, &MainMenu::helpContentRequested, this, &MainWindow::showHelpContent);
  connect(m, &MainMenu::schematicRequested, this, &MainWindow::showSchematic);
  connect(m, &MainMenu::aboutRequested, this, &MainWindow::showAbout);
}

void MainWindow::installDefaultServices() {
  chooseConfigToLoad_ = [this] {
    // Offers .cfg and .ini files, only existing ones; returns the first selected path, or an empty
    // QString on cancel.
    QFileDialog dialog(this, QString(), QString(), "Configuration File (*.cfg);;Ini File (*.ini)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("cfg");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  chooseConfigToSave_ = [this] {
    QFileDialog dialog(this, QString(), QString(), "Configuration File (*.cfg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("cfg");
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  lastConfigurationPath_ = [](bool forSaving) {
    return platform::lastConfigurationPath(forSaving);
  };
  exitProcess_ = [](int code) {
    // All C output streams are flushed first, because _Exit ends the process at once without
    // running atexit handlers or static destructors.
    std::fflush(nullptr);
    std::_Exit(code);
  };
}

void MainWindow::setConfigDialogs(ChooseFile toLoad, ChooseFile toSave) {
  chooseConfigToLoad_ = std::move(toLoad);
  chooseConfigToSave_ = std::move(toSave);
}

void MainWindow::setLastConfigurationPath(ConfigPath path) {
  lastConfigurationPath_ = std::move(path);
}

void MainWindow::setExitProcess(ExitProcess exit) {
  exitProcess_ = std::move(exit);
}

RunFlags& MainWindow::runFlags() const {
  // Before the script run window exists (the main window is created first) nothing runs.
  static RunFlags beforeRunWindow;
  // Every caller gets the same function-local RunFlags until the run window exists.
  return scriptRunWindow() != nullptr ? scriptRunWindow()->flags() : beforeRunWindow;
}

void MainWindow::startUp() {
  // false asks for the path to read from; the Windows-1252 copy is what lastConfigPath() returns.
  const std::string fileSystemPath = lastConfigurationPath_(false);
  lastConfigPath_ = text::utf8ToCp1252(fileSystemPath);
  // A missing file opens the sample catalogue; a "PortCom" that does not convert is told and
  // leaves no port chosen. Other errors (an unreadable file) throw out of here and end the
  // program after their message.
  if (loadLastConfiguration(fileSystemPath, lastConfigPath_) != 0) loadSampleCatalogue();
  // What the program starts with is not a change to undo.
  history_->clear();
  // Run after the history is cleared, so Undo and Redo show that there is nothing to act on.
  updateUndoActions();
  // The remote channel starts only once the catalogue is loaded.
  remoteControl().start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  saveLastConfiguration();
  event->accept();
  // With the default service the process ends here with code 1, so nothing queued after the close
  // runs.
  exitProcess_(1);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Run after the base handler, so height() already gives the new height.
  placeAnchored();
}

// The list grows with the window; the parameter panels keep their distance to the bottom.
void MainWindow::placeAnchored() {
  // catalogue_ stays null until buildPanels has run.
  if (catalogue_ == nullptr) return;
  // Example: at height 702, grown is 100, so the list grows by 100 and both panels move to y 276;
  // heights below 602 give 0.
  const int grown = std::max(0, height() - kMinimumHeight);
  catalogue_->growBy(grown);
  framePanel_->move(framePanel_->x(), kPanelsTop + grown);
  scriptPanel_->move(scriptPanel_->x(), kPanelsTop + grown);
}

void MainWindow::minimizeHeight() {
  // Height goes back to the minimum, and the width stays as it is.
  resize(width(), minimumHeight());
}

// There is no maximum height: "Maximize" makes the window as tall as the screen allows.
void MainWindow::maximizeHeight() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The title bar and frame are subtracted so the whole framed window fits. With 1040 available
  // and 31 of decoration, the target is 1009, never less than the minimum height.
  const int decoration = frameGeometry().height() - geometry().height();
  const int target = std::max(minimumHeight(), available.height() - decoration);
  resize(width(), target);
  // The top edge moves to the top of the available area, so the taller window is not pushed off
  // the bottom.
  move(x(), available.top());
}

void MainWindow::setStayOnTop(bool onTop) {
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (wasVisible) show();  // changing the flags hides the window
}

void MainWindow::showTraces() {
  // These windows may not exist yet; each call does nothing while its window is null.
  if (scriptRunWindow() != nullptr) scriptRunWindow()->show();
}

void MainWindow::showSchematic() {
  if (schematicWindow() != nullptr) schematicWindow()->bringBack();
}

void MainWindow::showAbout() {
  if (aboutWindow() != nullptr) aboutWindow()->exec();
}

void MainWindow::openHelpAt(const QString& topic) {
  if (helpWindow() != nullptr) helpWindow()->openAtTopic(fromQt(topic));
}

void MainWindow::showHelpIndex() {
  if (helpWindow() != nullptr) helpWindow()->showIndex();
}

void MainWindow::showHelpContent() {
  if (helpWindow() != nullptr) helpWindow()->showContent();
}

void MainWindow::setStatusText(int panel, const QString& text) {
  statusBar_->setText(panel, text);
}

QString MainWindow::statusText(int panel) const {
  return statusBar_->text(panel);
}

bool MainWindow::linkLampOn() const {
  return statusBar_->linkLampOn();
}

void MainWindow::showNote(const QString& note) {
  // A new note replaces the current one and is cleared after 8 seconds, after which shownNote
  // returns an empty string.
  statusBar_->showMessage(note, kNoteMilliseconds);
}

QString MainWindow::shownNote() const {
  return statusBar_->currentMessage();
}

void MainWindow::repaintStatus() {
  // repaint() draws at once instead of waiting for the event loop.
  statusBar_->repaint();
}

}  // namespace sorvan::gui
