// Nothing typed is lost: the recovery file follows the catalogue, a restart after a crash
// offers it back, an orderly end removes it, and a signal closes like the window.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>

#include "gui/AppWindows.h"
#include "gui/host/SignalCloser.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RecoveryKeeper.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/ProgramWindows.h"
#include "platform/SignalPipe.h"

using sorvan::gui::RecoveryKeeper;
using sorvan::test::ProgramWindows;

namespace {

// Three catalogue lines; the restore test writes them in the order Gate, Loop, Door to prove that
// restoring keeps the order.
const std::string kDoor = "T:Door!1!N8(12h)!2!B0000j0000g000000000000!3!160!4!?!5!";
const std::string kGate = "T:Gate!1!N8(34h)!2!B0000j0000g000000000000!3!160!4!?!5!";
const std::string kLoop = "S:Loop!1!Print(\"x\")\xB6!2!";

// Records each question the keeper asks and answers every one with answer, which is true unless a
// test sets it.
struct Asked {
  std::vector<std::string> questions;
  bool answer = true;
  // The lambda captures this, so the Asked object must outlive the keeper that holds it; each test
  // declares asked before keeper, so keeper is destroyed first.
  RecoveryKeeper::Question question() {
    return [this](const std::string& text) {
      questions.push_back(text);
      return answer;
    };
  }
};

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT

  QTemporaryDir state_;
  // state_ is one temporary directory for the whole test object, so a file left by one test is
  // still there for the next; the keeper works in its "sorvan/" subfolder.
  std::string folder() const { return state_.path().toStdString() + "/sorvan/"; }
  QString recoveryFile() const { return state_.path() + "/sorvan/recovery.cfg"; }

  // A run that edits its catalogue, then dies without an orderly end.
  void crashAfterEdits(const std::vector<std::string>& records, int port) {
    // A question would only come from a file left earlier, and it is refused; the function returns
    // without endOrderly, so the recovery file stays for the next run.
    ProgramWindows crashed;
    crashed.main().startUp();
    RecoveryKeeper keeper(crashed.main(), folder());
    keeper.setQuestion([](const std::string&) { return false; });
    keeper.startKeeping(true);
    crashed.main().catalogue().setRecords(records);
    sorvan::gui::hardwareSettingsWindow()->selectPort(port);
    // The flush puts the edits and the port on disk before the objects go out of scope.
    keeper.flush();
  }

 private slots:
  void editsReachTheFileAndAnOrderlyEndRemovesIt() {
    ProgramWindows w;
    w.main().startUp();
    RecoveryKeeper keeper(w.main(), folder());
    keeper.startKeeping(true);
    // Keeping alone writes nothing until there is an edit.
    QVERIFY(!QFile::exists(recoveryFile()));
    w.main().catalogue().appendRecord(kDoor);
    keeper.flush();
    QVERIFY(sorvan::test::readBytes(recoveryFile()).find(kDoor) != std::string::npos);
    // An orderly end removes the file, so nothing is offered at the next start.
    keeper.endOrderly();
    QVERIFY(!QFile::exists(recoveryFile()));
  }

  void aRestartAfterACrashRestoresExactlyWhatWasThere() {
    crashAfterEdits({kGate, kLoop, kDoor}, 4);
    QVERIFY(QFile::exists(recoveryFile()));

    ProgramWindows next;
    // The last configuration holds COM2 and only kDoor; the checks below prove the restore
    // replaced it with the three crashed records and port 4.
    sorvan::test::writeBytes(QString::fromStdString(next.lastConfigPath()),
                             "[PORT]\r\nPortCom=COM2\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n");
    next.main().startUp();
    Asked asked;
    RecoveryKeeper keeper(next.main(), folder());
    keeper.setQuestion(asked.question());
    keeper.startKeeping(true);
    // Exactly one question, and only its fixed opening is checked.
    QCOMPARE(asked.questions.size(), std::size_t{1});
    QVERIFY(asked.questions[0].starts_with("Sorvan did not close normally on "));
    QCOMPARE(next.main().catalogue().records(), (std::vector<std::string>{kGate, kLoop, kDoor}));
    QCOMPARE(sorvan::gui::hardwareSettingsWindow()->selectedPort(), 4);
    // Ending orderly removes the file, so it does not reach the following tests.
    keeper.endOrderly();
  }

  void aDeclinedRestoreIsKeptAsideAndTheLoadedCatalogueStays() {
    crashAfterEdits({kGate}, 1);
    ProgramWindows next;
    next.main().startUp();
    Asked asked;
    asked.answer = false;
    RecoveryKeeper keeper(next.main(), folder());
    keeper.setQuestion(asked.question());
    keeper.startKeeping(true);
    QCOMPARE(asked.questions.size(), std::size_t{1});
    QVERIFY(next.main().catalogue().records() != std::vector<std::string>{kGate});
    // Exactly one copy is found because the earlier tests ended orderly and left none; endOrderly
    // must leave that copy untouched.
    const QStringList copies = QDir(state_.path() + "/sorvan").entryList({"recovery-*.cfg"});
    QCOMPARE(copies.size(), 1);
    QVERIFY(!QFile::exists(recoveryFile()));
    keeper.endOrderly();
    QCOMPARE(QDir(state_.path() + "/sorvan").entryList({"recovery-*.cfg"}), copies);
  }

  void aStartWithoutAUserAsksNothingAndLeavesTheFile() {
    crashAfterEdits({kGate}, 1);
    const std::string left = sorvan::test::readBytes(recoveryFile());
    ProgramWindows hidden;
    hidden.main().startUp();
    Asked asked;
    RecoveryKeeper keeper(hidden.main(), folder());
    keeper.setQuestion(asked.question());
    // false means no user: no question is asked, and the leftover file must stay byte for byte
    // even after an edit and an orderly end.
    keeper.startKeeping(false);
    hidden.main().catalogue().appendRecord(kDoor);
    keeper.endOrderly();
    QVERIFY(asked.questions.empty());
    QCOMPARE(sorvan::test::readBytes(recoveryFile()), left);
  }

  void aSignalClosesLikeTheWindowWithTheEditsSaved() {
    // SIGTERM, then SIGHUP, each on a fresh set of windows.
    for (int number : {SIGTERM, SIGHUP}) {
      ProgramWindows w;
      w.main().startUp();
      sorvan::gui::SignalCloser closer([&w] { w.main().close(); });
      w.main().catalogue().setRecords({kDoor, kGate});
      // The signal pipe is reset before each raise and once more after the loop.
      sorvan::platform::SignalPipe::reset();
      std::raise(number);
      // QTRY polls while the close runs through the event loop, until exit code 1 is recorded.
      QTRY_COMPARE(w.exitCodes, std::vector<int>{1});
      const std::string saved = sorvan::test::readBytes(QString::fromStdString(w.lastConfigPath()));
      // The second record saved as Item2 shows the signal closed the window with the catalogue
      // written out.
      QVERIFY(saved.find("Item2=" + kGate) != std::string::npos);
    }
    sorvan::platform::SignalPipe::reset();
  }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
