// The secondary windows exist with their names, captions, sizes and the members other
// windows reach; the window accessors start null.

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>

#include "gui/AppWindows.h"
#include "gui/about/AboutWindow.h"
#include "gui/about/SchematicWindow.h"
#include "gui/help/HelpWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/script/ScriptEditorWindow.h"
#include "gui/script/ScriptRunWindow.h"

using namespace sorvan::gui;

// QtTest runs private slots in declaration order, so accessorsStartNull runs before any other slot
// in this process has built a window; each later slot owns its windows on the stack, so they are
// destroyed when the slot returns.
class SecondaryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The seven global accessors must all return null before anything sets them up; the checks are
  // spread over three statements only to keep the lines short.
  void accessorsStartNull() {
    QVERIFY(mainWindow() == nullptr && helpWindow() == nullptr && schematicWindow() == nullptr);
    QVERIFY(scriptRunWindow() == nullptr && scriptEditorWindow() == nullptr);
    QVERIFY(hardwareSettingsWindow() == nullptr && aboutWindow() == nullptr);
  }

  void namesAndCaptions() {
    HelpWindow aide;
    SchematicWindow schematic;
    ScriptRunWindow execution;
    ScriptEditorWindow editeur;
    AboutWindow version;
    // Each window is paired with its expected objectName; the name also serves as the QVERIFY2
    // message, so a failure names the window it concerns.
    const std::pair<QWidget*, const char*> windows[] = {{&aide, "helpWindow"},
                                                        {&schematic, "schematicWindow"},
                                                        {&execution, "scriptRunWindow"},
                                                        {&editeur, "scriptEditorWindow"},
                                                        {&version, "aboutWindow"}};
    for (const auto& [window, name] : windows) {
      QCOMPARE(window->objectName(), QString(name));
      // isWindow() being true means the widget is top-level.
      QVERIFY2(window->isWindow(), name);
      // Constructing a window must not show it.
      QVERIFY2(!window->isVisible(), name);
    }
    QCOMPARE(aide.windowTitle(), QString("Help"));
    QCOMPARE(schematic.windowTitle(), QString("Schematic"));
    QCOMPARE(execution.windowTitle(), QString("Execution script"));
    QCOMPARE(editeur.windowTitle(), QString("Editor"));
    QCOMPARE(version.windowTitle(), QString("Version and Contacts"));
  }

  // A QWidget given a parent would normally become a child widget, so these three constructors
  // must keep window flags even when they are given an owner.
  void windowsWithAParentStayTopLevel() {
    QWidget owner;
    ScriptEditorWindow editeur(&owner);
    ScriptRunWindow execution(&owner);
    AboutWindow version(&owner);
    QVERIFY(editeur.isWindow() && execution.isWindow() && version.isWindow());
  }

  void sizes() {
    HelpWindow aide;
    // The help window is sized from the primary screen minus 50 pixels each way; on a 1920 x 1080
    // screen the expected size is 1870 x 1030.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(aide.size(), QSize(screen.width() - 50, screen.height() - 50));
    SchematicWindow schematic;
    QCOMPARE(schematic.size(), QSize(448, 400));
    AboutWindow version;
    QCOMPARE(version.size(), QSize(278, 387));
    ScriptEditorWindow editeur;
    QCOMPARE(editeur.size(), QSize(425, 423));
  }

  // The 500 x 500 resize is undone by hide then show, so the 286 x 371 size is set again on each
  // showing, not only at construction.
  void executionComesBackToItsSizeOnEveryShowing() {
    ScriptRunWindow execution;
    execution.show();
    QCOMPARE(execution.size(), QSize(286, 371));
    execution.resize(500, 500);
    execution.hide();
    execution.show();
    QCOMPARE(execution.size(), QSize(286, 371));
  }

  void executionFlagsStartClearAndAreShared() {
    ScriptRunWindow execution;
    QVERIFY(!execution.flags().stopRequested);
    QVERIFY(!execution.flags().running);
    QVERIFY(!execution.flags().sending);
    // flags() on a non-const window returns a reference, so this write must be visible through the
    // const overload checked next.
    execution.flags().stopRequested = true;
    QVERIFY(std::as_const(execution).flags().stopRequested);
  }

  void editorOpensOverTheMainWindow() {
    MainWindow main;
    main.move(300, 200);
    ScriptEditorWindow editeur;
    // With the main window at (300, 200), the editor is expected at (300, 176): the same x and 24
    // pixels higher.
    editeur.placeOver(&main);
    QCOMPARE(editeur.pos(), QPoint(300, 176));
  }

  void editorHasItsMemoAndFrameList() {
    ScriptEditorWindow editeur;
    // Both children are found by objectName, so these names are part of what the test depends on.
    auto* list = editeur.findChild<QComboBox*>("sendStatementCombo");
    auto* text = editeur.findChild<QPlainTextEdit*>("scriptEdit");
    QVERIFY(list != nullptr && text != nullptr);
    QVERIFY(!list->isEditable());
    editeur.setScriptText("V1 = 1");
    QCOMPARE(text->toPlainText(), QString("V1 = 1"));
    editeur.setSendStatements({"Send(\"Door\")"});
    QCOMPARE(list->itemText(0), QString("Send(\"Door\")"));
    // The window is shown first so that its layout applies. After the resize to 600 x 700, the
    // text area must grow past 600 pixels and end above the combo box, and the combo box must end
    // inside the window.
    editeur.show();
    editeur.resize(600, 700);
    // The text grows with the window, above the bottom row.
    QVERIFY(text->height() > 600);
    QVERIFY(text->geometry().bottom() < list->y());
    QVERIFY(list->geometry().bottom() < editeur.height());
  }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
