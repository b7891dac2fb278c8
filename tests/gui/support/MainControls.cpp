/*
 * Gives tests pointers to the main window's controls, looked up by object name and Qt type when
 * the struct is built, so tests work the window through its widgets as a user would. The
 * constructor fills every field through find, and each lookup searches all of the window's
 * descendants, not only its direct children. A control that is missing, or that has the name but
 * another type, ends the test process with a message naming both. The struct does not own the
 * pointers, so they stay valid only while the window and its children exist.
 */
#include "gui/support/MainControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include "gui/main/RemotePoller.h"

namespace sorvan::test {

namespace {

// A missing control is a fault of the window, reported by its name.
template <typename T>
T* find(const QWidget& window, const char* name) {
  // findChild matches on both the name and the type T, searching recursively, so a control that is
  // renamed or swapped for another class comes back as nullptr; if several children match, one of
  // them is returned.
  T* found = window.findChild<T*>(QString::fromLatin1(name));
  // qFatal ends the process instead of returning, so a constructed MainControls never holds a null
  // pointer. Its use of T::staticMetaObject needs every T to be a QObject class with its own
  // meta-object, RemotePoller included.
  if (found == nullptr)
    qFatal("the main window has no %s named \"%s\"", T::staticMetaObject.className(), name);
  // The pointer is borrowed from the window's object tree and must not be deleted by the test.
  return found;
}

}  // namespace

// Fields are initialised in the struct's declaration order, which this list follows, so the first
// missing control ends the run and any later missing ones go unreported. Menus, actions, the
// poller and the timer are found the same way as widgets because they are QObject descendants of
// the window.
MainControls::MainControls(const QWidget& window)
    : cataloguePanel(find<QGroupBox>(window, "cataloguePanel")),
      catalogueList(find<QListWidget>(window, "catalogueList")),
      newFrameButton(find<QPushButton>(window, "newFrameButton")),
      newScriptButton(find<QPushButton>(window, "newScriptButton")),
      copyButton(find<QPushButton>(window, "copyButton")),
      deleteButton(find<QPushButton>(window, "deleteButton")),
      modifyButton(find<QPushButton>(window, "modifyButton")),
      sendButton(find<QPushButton>(window, "sendButton")),
      frameTile(find<QLabel>(window, "frameTile")),
      scriptTile(find<QLabel>(window, "scriptTile")),
      moveUpArrow(find<QLabel>(window, "moveUpArrow")),
      moveDownArrow(find<QLabel>(window, "moveDownArrow")),
      listHelpLabel(find<QLabel>(window, "listHelpLabel")),
      framePanel(find<QGroupBox>(window, "framePanel")),
      nameEdit(find<QLineEdit>(window, "nameEdit")),
      contentEdit(find<QLineEdit>(window, "contentEdit")),
      bitDurationCombo(find<QComboBox>(window, "bitDurationCombo")),
      settleTimeCombo(find<QComboBox>(window, "settleTimeCombo")),
      nrzRateLabel(find<QLabel>(window, "nrzRateLabel")),
      manchesterRateLabel(find<QLabel>(window, "manchesterRateLabel")),
      askRadio(find<QRadioButton>(window, "askRadio")),
      fskRadio(find<QRadioButton>(window, "fskRadio")),
      bounceCheck(find<QCheckBox>(window, "bounceCheck")),
      jitterCheck(find<QCheckBox>(window, "jitterCheck")),
      glitchCheck(find<QCheckBox>(window, "glitchCheck")),
      bounceCombo(find<QComboBox>(window, "bounceCombo")),
      jitterCombo(find<QComboBox>(window, "jitterCombo")),
      glitchBitCombo(find<QComboBox>(window, "glitchBitCombo")),
      glitchAfterCombo(find<QComboBox>(window, "glitchAfterCombo")),
      glitchDuringCombo(find<QComboBox>(window, "glitchDuringCombo")),
      parasitesHelpLabel(find<QLabel>(window, "parasitesHelpLabel")),
      frameHelpLabel(find<QLabel>(window, "frameHelpLabel")),
      saveFrameButton(find<QPushButton>(window, "saveFrameButton")),
      cancelFrameButton(find<QPushButton>(window, "cancelFrameButton")),
      bitStringEdit(find<QLineEdit>(window, "bitStringEdit")),
      durationLabel(find<QLabel>(window, "durationLabel")),
      usedBitsLabel(find<QLabel>(window, "usedBitsLabel")),
      scriptPanel(find<QGroupBox>(window, "scriptPanel")),
      scriptNameEdit(find<QLineEdit>(window, "scriptNameEdit")),
      scriptEdit(find<QPlainTextEdit>(window, "scriptEdit")),
      testScriptButton(find<QPushButton>(window, "testScriptButton")),
      sendStatementCombo(find<QComboBox>(window, "sendStatementCombo")),
      cancelScriptButton(find<QPushButton>(window, "cancelScriptButton")),
      saveScriptButton(find<QPushButton>(window, "saveScriptButton")),
      scriptHelpLabel(find<QLabel>(window, "scriptHelpLabel")),
      portPanel(find<QWidget>(window, "portPanel")),
      programMenu(find<QMenu>(window, "programMenu")),
      editMenu(find<QMenu>(window, "editMenu")),
      windowMenu(find<QMenu>(window, "windowMenu")),
      helpMenu(find<QMenu>(window, "helpMenu")),
      hardwareSettingsAction(find<QAction>(window, "hardwareSettingsAction")),
      loadConfigurationAction(find<QAction>(window, "loadConfigurationAction")),
      saveConfigurationAction(find<QAction>(window, "saveConfigurationAction")),
      quitAction(find<QAction>(window, "quitAction")),
      undoAction(find<QAction>(window, "undoAction")),
      redoAction(find<QAction>(window, "redoAction")),
      connectionAction(find<QAction>(window, "connectionAction")),
      sendAction(find<QAction>(window, "sendAction")),
      minimizeAction(find<QAction>(window, "minimizeAction")),
      maximizeAction(find<QAction>(window, "maximizeAction")),
      stayOnTopAction(find<QAction>(window, "stayOnTopAction")),
      tracesAction(find<QAction>(window, "tracesAction")),
      helpIndexAction(find<QAction>(window, "helpIndexAction")),
      helpContentAction(find<QAction>(window, "helpContentAction")),
      helpIndexItem(find<QAction>(window, "helpIndexItem")),
      helpContentItem(find<QAction>(window, "helpContentItem")),
      schematicAction(find<QAction>(window, "schematicAction")),
      aboutAction(find<QAction>(window, "aboutAction")),
      remotePoller(find<sorvan::gui::RemotePoller>(window, "remotePoller")),
      remoteHideTimer(find<QTimer>(window, "remoteHideTimer")) {}

}  // namespace sorvan::test
