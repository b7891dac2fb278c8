/*
 * Builds the main window's menu bar and turns each item's trigger into a MainMenu signal, keeping
 * pointers to the five actions whose caption or enabling the window changes later through the
 * setters. The constructor adds the menus in bar order: Program, Edit, the two bare actions
 * Connection and Send, Window, then Help. Menu items are made through namedAction, so each carries
 * an object name. The F1 and Shift+F1 shortcuts sit on actions added to the window, and the Help
 * items only trigger them. The setters rebuild captions so that access keys survive: withAccessKey
 * for Send, stepCaption for Undo and Redo.
 */
#include "gui/main/MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sorvan::gui {

namespace {

// The action is created and owned by the menu; the Latin-1 name becomes its object name, which
// findChild can look up.
QAction* namedAction(QMenu* menu, const QString& text, const char* name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The separator is an action too, so it gets an object name like the items.
void addSeparator(QMenu* menu, const char* name) {
  menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// The Send button's captions with the access key its menu twin keeps through every change:
// Alt+S sends and stops; "E&xecute" leaves Alt+E to "&Edit".
QString withAccessKey(const QString& caption) {
  if (caption == QLatin1String("Send")) return QStringLiteral("&Send");
  if (caption == QLatin1String("Stop")) return QStringLiteral("&Stop");
  if (caption == QLatin1String("Execute")) return QStringLiteral("E&xecute");
  // Any other caption is shown as given, with no access key added.
  return caption;
}

// Joins verb and change with one space; an empty change leaves the bare verb. Example: "&Undo" and
// "Delete" give "&Undo Delete", while "&Undo" and "" give "&Undo".
QString stepCaption(const char* verb, const QString& change) {
  QString caption = QString::fromLatin1(verb);
  if (!change.isEmpty()) caption += QLatin1Char(' ') + change;
  return caption;
}

}  // namespace

// Parenting to the window makes the window delete the menu object; the order of the steps below is
// the left-to-right order in the bar.
MainMenu::MainMenu(QMainWindow* window) : QObject(window) {
  setObjectName("mainMenu");
  QMenuBar* bar = window->menuBar();
  bar->setObjectName("mainMenuBar");

  QMenu* program = bar->addMenu("&Program");
  program->setObjectName("programMenu");
  buildProgramMenu(program);

  QMenu* edit = bar->addMenu("&Edit");
  edit->setObjectName("editMenu");
  buildEditMenu(edit);

  // Connection and Send are actions placed straight on the bar, with no drop-down, so a click
  // triggers them at once.
  connectionAction_ = bar->addAction("&Connection");
  connectionAction_->setObjectName("connectionAction");
  connect(connectionAction_, &QAction::triggered, this, &MainMenu::connectionRequested);
  sendAction_ = bar->addAction("&Send");
  sendAction_->setObjectName("sendAction");
  // Send stays disabled until the window calls setSendEnabled.
  sendAction_->setEnabled(false);
  connect(sendAction_, &QAction::triggered, this, &MainMenu::sendRequested);

  QMenu* windowMenu = bar->addMenu("&Window");
  windowMenu->setObjectName("windowMenu");
  buildWindowMenu(windowMenu);

  // "Help" has no '&', so it gets no Alt access key.
  QMenu* help = bar->addMenu("Help");
  help->setObjectName("helpMenu");
  buildHelpMenu(window, help);
}

void MainMenu::buildProgramMenu(QMenu* menu) {
  // Kept so that showLinkOpen can disable it while the link is open.
  hardwareSettingsAction_ = namedAction(menu, "Hardware settings...", "hardwareSettingsAction");
  connect(hardwareSettingsAction_, &QAction::triggered, this, &MainMenu::hardwareSettingsRequested);
  QAction* load = namedAction(menu, "Load configuration...", "loadConfigurationAction");
  load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(load, &QAction::triggered, this, &MainMenu::loadConfigurationRequested);
  QAction* save = namedAction(menu, "Save configuration...", "saveConfigurationAction");
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save, &QAction::triggered, this, &MainMenu::saveConfigurationRequested);
  connect(namedAction(menu, "Export waveform...", "exportWaveformAction"), &QAction::triggered,
          this, &MainMenu::exportWaveformRequested);
  addSeparator(menu, "programSeparator");
  connect(namedAction(menu, "&Quit", "quitAction"), &QAction::triggered, this,
          &MainMenu::quitRequested);
}

// Ctrl+Z and Ctrl+Shift+Z; a text field being edited keeps them for its own text.
void MainMenu::buildEditMenu(QMenu* menu) {
  undoAction_ = namedAction(menu, "&Undo", "undoAction");
  undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Both start disabled; setUndoState and setRedoState enable them once there is a change to act
  // on.
  undoAction_->setEnabled(false);
  connect(undoAction_, &QAction::triggered, this, &MainMenu::undoRequested);
  redoAction_ = namedAction(menu, "&Redo", "redoAction");
  redoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  redoAction_->setEnabled(false);
  connect(redoAction_, &QAction::triggered, this, &MainMenu::redoRequested);
}

void MainMenu::buildWindowMenu(QMenu* menu) {
  connect(namedAction(menu, "Minimize", "minimizeAction"), &QAction::triggered, this,
          &MainMenu::minimizeRequested);
  connect(namedAction(menu, "Maximize", "maximizeAction"), &QAction::triggered, this,
          &MainMenu::maximizeRequested);
  QAction* stayOnTop = namedAction(menu, "Stay on top", "stayOnTopAction");
  stayOnTop->setCheckable(true);
  // toggled carries the new checked state, so stayOnTopToggled receives true when the item becomes
  // checked and false when it is cleared.
  connect(stayOnTop, &QAction::toggled, this, &MainMenu::stayOnTopToggled);
  addSeparator(menu, "windowSeparator");
  connect(namedAction(menu, "&Traces and Variables", "tracesAction"), &QAction::triggered, this,
          &MainMenu::tracesRequested);
  QAction* waveform = namedAction(menu, "&Waveform", "waveformAction");
  waveform->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
  connect(waveform, &QAction::triggered, this, &MainMenu::waveformRequested);
}

void MainMenu::buildHelpMenu(QMainWindow* window, QMenu* menu) {
  // The short cuts live on actions of the window; the menu items show and trigger them.
  auto* index = new QAction("Index", window);
  index->setObjectName("helpIndexAction");
  index->setShortcut(QKeySequence(Qt::Key_F1));
  auto* content = new QAction("Content", window);
  content->setObjectName("helpContentAction");
  content->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  // Added to the window, these actions' shortcuts work while the window has focus, even though
  // neither sits in a menu.
  window->addAction(index);
  window->addAction(content);
  connect(index, &QAction::triggered, this, &MainMenu::helpIndexRequested);
  connect(content, &QAction::triggered, this, &MainMenu::helpContentRequested);

  // The text after the tab is shown in the menu's shortcut column. The item itself has no
  // shortcut, so F1 is bound only once, and a click forwards to the window action, which emits the
  // signal.
  connect(namedAction(menu, "Index\tF1", "helpIndexItem"), &QAction::triggered, index,
          &QAction::trigger);
  connect(namedAction(menu, "Content\tShift+F1", "helpContentItem"), &QAction::triggered, content,
          &QAction::trigger);
  connect(namedAction(menu, "Schematic", "schematicAction"), &QAction::triggered, this,
          &MainMenu::schematicRequested);
  addSeparator(menu, "helpSeparator");
  connect(namedAction(menu, "Version and Contacts", "aboutAction"), &QAction::triggered, this,
          &MainMenu::aboutRequested);
}

void MainMenu::setSendCaption(const QString& caption) {
  // Example: "Stop" becomes "&Stop", and "Execute" becomes "E&xecute".
  sendAction_->setText(withAccessKey(caption));
}

void MainMenu::setSendEnabled(bool enabled) {
  sendAction_->setEnabled(enabled);
}

void MainMenu::showLinkOpen(bool open) {
  // Alt+C opens and closes the link alike.
  connectionAction_->setText(open ? "De&connection" : "&Connection");
  // Enabled again as soon as the link is shown closed.
  hardwareSettingsAction_->setEnabled(!open);
}

void MainMenu::setUndoState(bool enabled, const QString& change) {
  // The caption is rebuilt on every call, so a previous change name never lingers;
  // setUndoState(true, "Move") shows "&Undo Move".
  undoAction_->setText(stepCaption("&Undo", change));
  undoAction_->setEnabled(enabled);
}

void MainMenu::setRedoState(bool enabled, const QString& change) {
  redoAction_->setText(stepCaption("&Redo", change));
  redoAction_->setEnabled(enabled);
}

}  // namespace sorvan::gui
