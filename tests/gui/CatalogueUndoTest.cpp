// Catalogue changes can be taken back: Edit > Undo and Redo (Ctrl+Z, Ctrl+Shift+Z) over save,
// delete, move, copy and load; a file that is no configuration is refused before anything
// changes; the recovery file follows what undo brings back.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RecoveryKeeper.h"
#include "gui/main/ScriptPanel.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

namespace {

using Records = std::vector<std::string>;

const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
const std::string kBeep = "S:Beep!1!Delayms 100\xB6!2!";
const std::string kGate = "T:Gate!1!N8(34h)!2!b0000j0000g000000000000!3!0!4!?!5!";

void click(const MainControls& ui, int row) {
  const QRect rect = ui.catalogueList->visualItemRect(ui.catalogueList->item(row));
  QTest::mouseClick(ui.catalogueList->viewport(), Qt::LeftButton, {}, rect.center());
}

void pressKeys(QWidget* target, Qt::KeyboardModifiers modifiers, Qt::Key key) {
  QTest::keyClick(target, key, modifiers);
}

}  // namespace

class CatalogueUndoTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> w_;
  Records records() const { return w_->main().catalogue().records(); }
  int selected() const { return w_->main().catalogue().selectedIndex(); }
  MainControls ui() const { return MainControls(w_->main()); }

  void undoKeys() { pressKeys(ui().catalogueList, Qt::ControlModifier, Qt::Key_Z); }
  void redoKeys() {
    pressKeys(ui().catalogueList, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
  }

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }
  void init() {
    w_ = std::make_unique<ProgramWindows>();
    w_->main().startUp();
    w_->main().catalogue().setRecords({kDoor, kBeep, kGate});
    w_->main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->main()));
    ui().catalogueList->setFocus();
  }
  void cleanup() { w_.reset(); }

  // The question names the entry; Ctrl+Z brings it back in its place, selected and shown;
  // Ctrl+Shift+Z deletes it again.
  void deleteIsUndoneAndRedone() {
    QVERIFY(!ui().undoAction->isEnabled() && !ui().redoAction->isEnabled());
    click(ui(), 1);
    w_->main().deleteEntry();
    QCOMPARE(w_->sink.last(), std::string("Are you sure to delete the script \"Beep\" ?"));
    QCOMPARE(records(), Records({kDoor, kGate}));
    QCOMPARE(ui().undoAction->text(), QString("&Undo Delete"));

    undoKeys();
    QCOMPARE(records(), Records({kDoor, kBeep, kGate}));
    QCOMPARE(selected(), 1);
    QVERIFY(ui().scriptPanel->isVisible());
    QCOMPARE(ui().scriptNameEdit->text(), QString("Beep"));
    QVERIFY(ui().deleteButton->isEnabled());
    QCOMPARE(ui().redoAction->text(), QString("&Redo Delete"));

    redoKeys();
    QCOMPARE(records(), Records({kDoor, kGate}));
    QCOMPARE(selected(), -1);
    QVERIFY(!ui().scriptPanel->isVisible() && !ui().deleteButton->isEnabled());
  }

  // Random bytes are no configuration: refused, the catalogue and the history untouched. A
  // load that replaces the catalogue is undone like any change.
  void loadIsRefusedOrUndone() {
    click(ui(), 2);
    std::string noise;
    for (int i = 0; i < 512; ++i) noise += static_cast<char>((i * 37 + 11) % 256);
    sorvan::test::writeBytes(w_->folder() + "/noise.cfg", noise);
    w_->nextLoadChoice = w_->folder() + "/noise.cfg";
    ui().loadConfigurationAction->trigger();
    QVERIFY(w_->sink.last().find("noise.cfg\" is not a Sorvan configuration file") !=
            std::string::npos);
    QCOMPARE(records(), Records({kDoor, kBeep, kGate}));
    QVERIFY(!ui().undoAction->isEnabled());

    sorvan::test::writeBytes(w_->folder() + "/other.cfg", "[LIST]\r\nItem1=" + kBeep + "\r\n");
    w_->nextLoadChoice = w_->folder() + "/other.cfg";
    pressKeys(ui().catalogueList, Qt::ControlModifier, Qt::Key_O);
    QCOMPARE(records(), Records({kBeep}));
    undoKeys();
    QCOMPARE(records(), Records({kDoor, kBeep, kGate}));
    QCOMPARE(selected(), 2);
    QCOMPARE(ui().nameEdit->text(), QString("Gate"));
  }

  // A Load that chose another port gives the old one back with the catalogue.
  void undoingALoadBringsBackItsPort() {
    for (const char* port : {"COM2", "COM4"}) {
      const std::string path = w_->folder().toStdString() + "/" + port + ".cfg";
      sorvan::test::writeBytes(
          QString::fromStdString(path),
          std::string("[PORT]\r\nPortCom=") + port + "\r\n\r\n[LIST]\r\nItem1=" + kBeep + "\r\n");
      QCOMPARE(w_->main().loadConfigFile(path), 0);
    }
    QCOMPARE(w_->main().statusText(0), QString("COM4"));
    undoKeys();
    QCOMPARE(w_->main().statusText(0), QString("COM2"));
    QCOMPARE(records(), Records({kBeep}));
    redoKeys();
    QCOMPARE(w_->main().statusText(0), QString("COM4"));
  }

  // Move, copy and save each come back; while an entry is edited, Ctrl+Z belongs to the
  // field and the catalogue's undo is off.
  void moveCopyAndSaveAreUndone() {
    click(ui(), 0);
    pressKeys(ui().catalogueList, Qt::ControlModifier, Qt::Key_Down);
    QCOMPARE(records(), Records({kBeep, kDoor, kGate}));
    undoKeys();
    QCOMPARE(records(), Records({kDoor, kBeep, kGate}));
    QCOMPARE(selected(), 0);

    w_->main().copyEntry();
    QVERIFY(!ui().undoAction->isEnabled());
    ui().nameEdit->setFocus();
    ui().nameEdit->selectAll();
    QTest::keyClicks(ui().nameEdit, "Copy");
    pressKeys(ui().nameEdit, Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(records().size(), std::size_t{4});
    w_->main().cancelFrame();
    QCOMPARE(ui().undoAction->text(), QString("&Undo Copy"));
    ui().undoAction->trigger();
    QCOMPARE(records(), Records({kDoor, kBeep, kGate}));

    click(ui(), 0);
    w_->main().modifyEntry();
    ui().nameEdit->setText("Porch");
    w_->main().saveFrame();
    QCOMPARE(records().front().substr(0, 8), std::string("T:Porch!"));
    ui().undoAction->trigger();
    QCOMPARE(records().front(), kDoor);
    QCOMPARE(ui().nameEdit->text(), QString("Door"));
  }

  // The recovery file follows the catalogue through undo and redo.
  void recoveryKeepsWhatUndoBringsBack() {
    QTemporaryDir state;
    sorvan::gui::RecoveryKeeper keeper(w_->main(), state.path().toStdString() + "/sorvan/");
    keeper.startKeeping(true);
    const QString file = state.path() + "/sorvan/recovery.cfg";
    click(ui(), 0);
    w_->main().deleteEntry();
    keeper.flush();
    QVERIFY(sorvan::test::readBytes(file).find(kDoor) == std::string::npos);
    ui().undoAction->trigger();
    keeper.flush();
    QVERIFY(sorvan::test::readBytes(file).find(kDoor) != std::string::npos);
    ui().redoAction->trigger();
    keeper.flush();
    QVERIFY(sorvan::test::readBytes(file).find(kDoor) == std::string::npos);
    keeper.endOrderly();
  }
};

QTEST_MAIN(CatalogueUndoTest)
#include "CatalogueUndoTest.moc"
