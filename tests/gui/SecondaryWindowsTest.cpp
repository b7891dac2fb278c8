// The six secondary windows exist with their names, captions, sizes and the members other
// windows reach; the globals start null.

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtTest>

#include "gui/main/TfrmMain.h"
#include "gui/windows/TCompilo.h"
#include "gui/windows/TfrmAide.h"
#include "gui/windows/TfrmEditeur.h"
#include "gui/windows/TfrmExecution.h"
#include "gui/windows/TfrmSchematic.h"
#include "gui/windows/TfrmVersionContacts.h"
#include "gui/windows/Windows.h"

class SecondaryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void globalsStartNull() {
    QVERIFY(frmMain == nullptr && frmAide == nullptr && frmSchematic == nullptr);
    QVERIFY(Compilo == nullptr && frmExecution == nullptr && frmEditeur == nullptr);
    QVERIFY(frmHardware == nullptr && frmVersionContacts == nullptr);
  }

  void namesAndCaptions() {
    TfrmAide aide;
    TfrmSchematic schematic;
    TCompilo compilo;
    TfrmExecution execution;
    TfrmEditeur editeur;
    TfrmVersionContacts version;
    const std::pair<QWidget*, const char*> windows[] = {
        {&aide, "frmAide"},       {&schematic, "frmSchematic"},
        {&compilo, "Compilo"},    {&execution, "frmExecution"},
        {&editeur, "frmEditeur"}, {&version, "frmVersionContacts"}};
    for (const auto& [window, name] : windows) {
      QCOMPARE(window->objectName(), QString(name));
      QVERIFY2(window->isWindow(), name);
      QVERIFY2(!window->isVisible(), name);
    }
    QCOMPARE(aide.windowTitle(), QString("Help"));
    QCOMPARE(schematic.windowTitle(), QString("Schematic"));
    QCOMPARE(execution.windowTitle(), QString("Execution script"));
    QCOMPARE(editeur.windowTitle(), QString("Editor"));
    QCOMPARE(version.windowTitle(), QString("Version and Contacts"));
  }

  void windowsWithAParentStayTopLevel() {
    QWidget owner;
    TfrmEditeur editeur(&owner);
    TfrmExecution execution(&owner);
    TfrmVersionContacts version(&owner);
    QVERIFY(editeur.isWindow() && execution.isWindow() && version.isWindow());
  }

  void sizes() {
    TfrmAide aide;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(aide.size(), QSize(screen.width() - 50, screen.height() - 50));
    TfrmSchematic schematic;
    QCOMPARE(schematic.size(), QSize(448, 400));
    TfrmVersionContacts version;
    QCOMPARE(version.size(), QSize(278, 387));
    TfrmEditeur editeur;
    QCOMPARE(editeur.size(), QSize(425, 423));
  }

  void executionComesBackToItsSizeOnEveryShowing() {
    TfrmExecution execution;
    execution.show();
    QCOMPARE(execution.size(), QSize(286, 371));
    execution.resize(500, 500);
    execution.hide();
    execution.show();
    QCOMPARE(execution.size(), QSize(286, 371));
  }

  void executionFlagsStartClearAndAreShared() {
    TfrmExecution execution;
    QVERIFY(!execution.flags().stopRequested);
    QVERIFY(!execution.flags().running);
    QVERIFY(!execution.flags().sending);
    execution.flags().stopRequested = true;
    QVERIFY(std::as_const(execution).flags().stopRequested);
  }

  void editorOpensOverTheMainWindow() {
    TfrmMain main;
    main.move(300, 200);
    frmMain = &main;
    TfrmEditeur editeur;
    frmMain = nullptr;
    QCOMPARE(editeur.pos(), QPoint(300, 176));
  }

  void editorHasItsMemoAndFrameList() {
    TfrmEditeur editeur;
    QCOMPARE(editeur.cboListeTrames(), editeur.findChild<QComboBox*>("cboListeTrames"));
    QCOMPARE(editeur.txtMemo(), editeur.findChild<QPlainTextEdit*>("txtMemo"));
    QVERIFY(!editeur.cboListeTrames()->isEditable());
    editeur.show();
    editeur.resize(600, 700);
    // The memo grows with the window, above the bottom row.
    QVERIFY(editeur.txtMemo()->height() > 600);
    QVERIFY(editeur.txtMemo()->geometry().bottom() < editeur.cboListeTrames()->y());
    QVERIFY(editeur.cboListeTrames()->geometry().bottom() < editeur.height());
  }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "SecondaryWindowsTest.moc"
