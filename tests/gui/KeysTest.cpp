// The keys a bench user expects: Enter sends (or executes) the list's entry and Delete
// deletes it, Ctrl+S and Ctrl+O save and load the configuration, Enter saves and Escape
// cancels in the parameter panels, New puts the keyboard in the name field, and the menu's
// access keys survive every caption change.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "gui/main/CataloguePanel.h"
#include "gui/main/MainMenu.h"
#include "gui/main/MainWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

namespace {

using Records = std::vector<std::string>;

const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
const std::string kCount = "S:Count!1!V1 = 5\xB6!2!";

QChar accessKey(const QString& caption) {
  const qsizetype at = caption.indexOf('&');
  return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

}  // namespace

class KeysTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> w_;
  MainControls ui() const { return MainControls(w_->main()); }
  Records records() const { return w_->main().catalogue().records(); }

  void selectRow(int row) {
    const QRect rect = ui().catalogueList->visualItemRect(ui().catalogueList->item(row));
    QTest::mouseClick(ui().catalogueList->viewport(), Qt::LeftButton, {}, rect.center());
    ui().catalogueList->setFocus();
  }
  static QWidget* focused() { return QApplication::focusWidget(); }

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }
  void init() {
    w_ = std::make_unique<ProgramWindows>();
    w_->main().startUp();
    w_->main().catalogue().setRecords({kDoor, kCount});
    w_->main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w_->main()));
  }
  void cleanup() { w_.reset(); }

  // Enter sends a frame (here to a port that leads nowhere: its message) and executes a
  // script; Delete asks, naming the entry, and deletes only on OK.
  void listKeysSendAndDelete() {
    selectRow(0);
    QTest::keyClick(ui().catalogueList, Qt::Key_Return);
    QCOMPARE(w_->main().lastResult(), std::string("Sent"));
    QVERIFY(!w_->sink.messages.empty());
    selectRow(1);
    QTest::keyClick(ui().catalogueList, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w_->main().lastResult(), std::string("Executed"));

    w_->sink.messages.clear();
    w_->sink.confirmAnswer = false;
    QTest::keyClick(ui().catalogueList, Qt::Key_Delete);
    QCOMPARE(w_->sink.last(), std::string("Are you sure to delete the script \"Count\" ?"));
    QCOMPARE(records(), Records({kDoor, kCount}));
    w_->sink.confirmAnswer = true;
    QTest::keyClick(ui().catalogueList, Qt::Key_Delete);
    QCOMPARE(records(), Records({kDoor}));
  }

  void ctrlSSavesAndCtrlOLoads() {
    w_->nextSaveChoice = w_->folder() + "/bench.cfg";
    QTest::keyClick(ui().catalogueList, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sorvan::test::readBytes(w_->nextSaveChoice).find(kCount) != std::string::npos);
    w_->main().catalogue().setRecords({});
    w_->nextLoadChoice = w_->nextSaveChoice;
    QTest::keyClick(ui().catalogueList, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(records(), Records({kDoor, kCount}));
  }

  // New frame: the name is typed at once; Enter saves and gives the keyboard back to the
  // list; Escape cancels; Enter on a focused Cancel button is that button's.
  void framePanelKeys() {
    ui().newFrameButton->click();
    QCOMPARE(focused(), ui().nameEdit);
    QTest::keyClicks(focused(), "Gate");
    QTest::keyClick(focused(), Qt::Key_Tab);
    QTest::keyClicks(focused(), "N8(1b)");
    QTest::keyClick(focused(), Qt::Key_Return);
    QVERIFY(ui().nameEdit->isReadOnly());
    QCOMPARE(records().back().substr(0, 18), std::string("T:Gate!1!N8(1b)!2!"));
    QCOMPARE(focused(), ui().catalogueList);

    ui().modifyButton->click();
    ui().contentEdit->setFocus();
    QTest::keyClicks(ui().contentEdit, "N8(0b)");
    QTest::keyClick(ui().contentEdit, Qt::Key_Escape);
    QVERIFY(ui().nameEdit->isReadOnly());
    QCOMPARE(ui().contentEdit->text(), QString("N8(1b)"));

    ui().modifyButton->click();
    ui().contentEdit->setText("N8(0b)");
    ui().cancelFrameButton->setFocus();
    QTest::keyClick(ui().cancelFrameButton, Qt::Key_Return);
    QCOMPARE(records().back().substr(0, 18), std::string("T:Gate!1!N8(1b)!2!"));
    QVERIFY(ui().nameEdit->isReadOnly());
  }

  // In the script's text Enter is a new line and Ctrl+Enter saves; Escape cancels.
  void scriptPanelKeys() {
    ui().newScriptButton->click();
    QCOMPARE(focused(), ui().scriptNameEdit);
    QTest::keyClicks(focused(), "Tick");
    ui().scriptEdit->setFocus();
    QTest::keyClicks(ui().scriptEdit, "V1 = 1");
    QTest::keyClick(ui().scriptEdit, Qt::Key_Return);
    QTest::keyClicks(ui().scriptEdit, "V2 = 2");
    QTest::keyClick(ui().scriptEdit, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(ui().scriptEdit->isReadOnly());
    QCOMPARE(records().back(), std::string("S:Tick!1!V1 = 1\xB6V2 = 2\xB6!2!"));
    QCOMPARE(focused(), ui().catalogueList);

    ui().copyButton->click();
    QCOMPARE(focused(), ui().scriptNameEdit);
    QTest::keyClick(focused(), Qt::Key_Escape);
    QVERIFY(ui().scriptEdit->isReadOnly());
    QCOMPARE(records().back(), std::string("S:NewScript!1!V1 = 1\xB6V2 = 2\xB6!2!"));
  }

  // "&Send", "&Stop", "E&xecute", "&Connection", "De&connection": each caption keeps an
  // access key, and no two items of the menu bar share one.
  void accessKeysSurviveCaptionChanges() {
    auto* menu = w_->main().findChild<sorvan::gui::MainMenu*>("mainMenu");
    QVERIFY(menu != nullptr);
    for (const char* caption : {"Send", "Stop", "Execute"}) {
      w_->main().setSendCaption(caption);
      for (bool open : {false, true}) {
        menu->showLinkOpen(open);
        QString keys;
        for (QAction* item : w_->main().menuBar()->actions()) {
          const QChar key = accessKey(item->text());
          if (key.isNull()) continue;
          QVERIFY2(!keys.contains(key), qPrintable(item->text()));
          keys += key;
        }
        QCOMPARE(QString(ui().sendAction->text()).remove('&'), QString(caption));
        QVERIFY(!accessKey(ui().sendAction->text()).isNull());
        QCOMPARE(accessKey(ui().connectionAction->text()), QChar('c'));
      }
    }
    QCOMPARE(ui().connectionAction->text(), QString("De&connection"));
    w_->main().setSendCaption("Send");
    QCOMPARE(ui().sendAction->text(), QString("&Send"));
  }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
