// Execute on a script: the check, the run with its traces, variables and status, Stop during a
// run and during a Delayms, frames sent through a simulated module, and a catalogue changed
// under a run.

#include <QAbstractItemModel>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>

#include "core/catalogue/CatalogueRecord.h"
#include "core/host/RunFlags.h"
#include "core/script/ScriptMessages.h"
#include "e2e/ModuleE2eSupport.h"
#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/script/ScriptRunWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;
using Lines = std::vector<std::string>;

namespace {

const std::string kDoorCommand = "0E02010102010100001001100003030A2640";
const std::string kDoor =
    "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!" + kDoorCommand + "!5!";
const std::string kGateCommand = "0E020101020301000028012800030305A990";
const std::string kGate =
    "T:Gate!1!N4(0h) M8(C5h)!2!b0000j0000g000000000000!3!400!4!" + kGateCommand + "!5!";

std::string scriptRecord(const std::string& name, const std::vector<std::string>& lines) {
  return sorvan::catalogue::buildScriptRecord(name, lines);
}

QString rowText(const QAbstractItemModel& model, int row) {
  return model.data(model.index(row, 0)).toString();
}

// The program's windows with two frames and one script, the script selected.
struct Bench {
  explicit Bench(const Lines& script) {
    main().catalogue().setRecords(
        {kDoor, kGate, sorvan::catalogue::buildScriptRecord("Run", script)});
    main().catalogue().selectIndex(2);
    main().showSelectedEntry();
  }
  sorvan::gui::MainWindow& main() { return windows.main(); }
  sorvan::gui::ScriptRunWindow& run() { return *sorvan::gui::scriptRunWindow(); }
  QPushButton& sendButton() { return *MainControls(main()).sendButton; }
  // Clicks Execute; returns when the run has ended.
  void execute() { QTest::mouseClick(&sendButton(), Qt::LeftButton); }
  // Clicks the button (captioned "Stop" by then) after `ms`, and notes what showed then.
  void stopAfter(int ms) {
    QTimer::singleShot(ms, [this] {
      captionAtStop = sendButton().text();
      delayingAtStop = run().flags().delaying;
      stopClicked = std::chrono::steady_clock::now();
      QTest::mouseClick(&sendButton(), Qt::LeftButton);
    });
  }
  const QAbstractItemModel& traces() { return *run().findChild<QListView*>("tracesList")->model(); }
  const QAbstractItemModel& variables() {
    return *run().findChild<QListView*>("variablesList")->model();
  }

  ProgramWindows windows;
  QString captionAtStop;
  bool delayingAtStop = false;
  std::chrono::steady_clock::time_point stopClicked;
};

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

class ScriptRunGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }

  void aRunShowsItsTracesVariablesAndStatus() {
    Bench b({"#define Counter V3", "#define Other V3", "Counter = 5", "Counter = Counter + 2",
             "V4 = V3 - 10", "Print(\"one\")", "Print(\"\")", "Delayms(300)", "Print(\"two\")"});
    b.run().show();
    QString panelDuringRun;
    QString statusDuringRun;
    bool editButtonsDuringRun = true;
    QTimer::singleShot(150, [&] {
      panelDuringRun = b.main().statusText(1);
      statusDuringRun = b.run().runStatus();
      editButtonsDuringRun = MainControls(b.main()).newScriptButton->isEnabled() ||
                             MainControls(b.main()).modifyButton->isEnabled();
      b.captionAtStop = b.sendButton().text();
    });
    b.execute();
    QCOMPARE(panelDuringRun, QString(" RUN"));
    QCOMPARE(statusDuringRun, QString("Script is running ..."));
    QVERIFY(!editButtonsDuringRun);
    QCOMPARE(b.captionAtStop, QString("Stop"));

    QCOMPARE(b.traces().rowCount(), 3);
    QCOMPARE(rowText(b.traces(), 0), QString("one"));
    QCOMPARE(rowText(b.traces(), 1), QString(""));
    QCOMPARE(rowText(b.traces(), 2), QString("two"));
    QCOMPARE(b.variables().rowCount(), 256);
    QCOMPARE(rowText(b.variables(), 0), QString("V0 = 0"));
    QCOMPARE(rowText(b.variables(), 3), QString("V3 (Counter) = 7"));
    QCOMPARE(rowText(b.variables(), 4), QString("V4 = -3"));
    QCOMPARE(rowText(b.variables(), 255), QString("V255 = 0"));
    QCOMPARE(b.run().runStatus(), QString("End of script"));
    QCOMPARE(b.main().statusText(2), QString("The script is OK"));
    QCOMPARE(b.main().statusText(1), QString());
    QCOMPARE(b.sendButton().text(), QString("Execute"));
    QVERIFY(MainControls(b.main()).newScriptButton->isEnabled());
    QCOMPARE(b.main().lastResult(), std::string("Executed"));
    QVERIFY(!b.run().flags().running);
    QVERIFY(b.windows.sink.messages.empty());
  }

  void variablesKeepTheirValuesFromRunToRun() {
    Bench b({"V0 = V0 + 1"});
    for (int i = 0; i < 3; ++i) b.execute();
    QCOMPARE(rowText(b.variables(), 0), QString("V0 = 3"));
  }

  // A refused check shows its message and runs nothing: no traces, the variables as they were.
  void aRefusedCheckRunsNothing() {
    Bench b({"V7 = 70", "Print(\"ran\")"});
    b.execute();
    b.main().catalogue().setRecords({kDoor, kGate, scriptRecord("Bad", {"V7 = 1", "V256 = 1"})});
    b.main().catalogue().selectIndex(2);
    b.main().showSelectedEntry();
    b.execute();
    QCOMPARE(b.windows.sink.last(), std::string("Syntax error line 2\nThe value must in "
                                                "interval [0..255]"));
    QCOMPARE(b.traces().rowCount(), 0);
    QCOMPARE(rowText(b.variables(), 7), QString("V7 = 70"));
    QCOMPARE(b.main().statusText(2), QString("Error in script"));
    QCOMPARE(b.run().runStatus(), QString("Error in script"));
    QCOMPARE(b.sendButton().text(), QString("Execute"));
    QVERIFY(!b.run().flags().running);
  }

  // Stop ends an endless loop before its next instruction; the lists show the final values.
  void stopEndsARun() {
    Bench b({"Loop:", "V0 = V0 + 1", "Print(\"pass\")", "Goto Loop:"});
    b.run().show();
    b.stopAfter(200);
    b.execute();
    const double stopSeconds = secondsSince(b.stopClicked);
    QCOMPARE(b.captionAtStop, QString("Stop"));
    QVERIFY2(stopSeconds < 0.5, QByteArray::number(stopSeconds));
    const int passes = b.run().scriptRunner().variables()[0];
    QVERIFY(passes > 0);
    QCOMPARE(rowText(b.variables(), 0), QString("V0 = %1").arg(passes));
    // The stop came after an instruction: the last pass printed or had not printed yet.
    QVERIFY(b.traces().rowCount() == passes || b.traces().rowCount() == passes - 1);
    QCOMPARE(b.run().runStatus(), QString("End of script"));
    QCOMPARE(b.sendButton().text(), QString("Execute"));
    QCOMPARE(b.main().statusText(1), QString());
  }

  // Stop during a Delayms ends the wait at once; the next instruction is not carried out.
  void stopEndsADelayAtOnce() {
    Bench b({"V1 = 1", "Delayms(5000)", "V1 = 2"});
    const auto started = std::chrono::steady_clock::now();
    b.stopAfter(300);
    b.execute();
    QVERIFY(b.delayingAtStop);
    QCOMPARE(b.captionAtStop, QString("Stop"));
    QVERIFY2(secondsSince(started) < 2.0, QByteArray::number(secondsSince(started)));
    QCOMPARE(rowText(b.variables(), 1), QString("V1 = 1"));
    QCOMPARE(b.run().runStatus(), QString("End of script"));
    QVERIFY(!b.run().flags().delaying);
  }

  // A Delayms is waited in full and precisely when nobody stops it.
  void aDelayIsWaitedInFull() {
    Bench b({"Delayms(250)"});
    const auto started = std::chrono::steady_clock::now();
    b.execute();
    const double seconds = secondsSince(started);
    QVERIFY2(seconds >= 0.25 && seconds < 1.0, QByteArray::number(seconds));
  }

  void framesGoThroughTheSendButtonsTransmission() {
    sorvan::e2e::DovoSim sim;
    qputenv("SORVAN_PORTS", QByteArray::fromStdString("COM1=" + sim.device()));
    {
      Bench b({"Send(\"Door\")", "Send(\"Gate\")", "Print(\"sent\")"});
      // Connected first: on a loaded machine the simulator may miss the 50 ms answer window of
      // the version query now and then, which is not what this test is about.
      for (int attempt = 0; attempt < 3 && !b.main().linkLampOn(); ++attempt) {
        b.main().connectModule();
      }
      QVERIFY(b.main().linkLampOn());
      b.windows.sink.messages.clear();
      b.execute();
      QCOMPARE(sim.loggedFrames(), (Lines{kDoorCommand, kGateCommand}));
      QCOMPARE(b.main().statusText(2), QString("OK."));
      QCOMPARE(b.traces().rowCount(), 1);
      QCOMPARE(b.run().runStatus(), QString("End of script"));
      QVERIFY(b.windows.sink.messages.empty());
    }
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
  }

  // The catalogue reloaded under a run: the Send finds another frame at the position the check
  // found, and the run ends with a message instead of sending it.
  void aFrameMovedUnderARunIsNotSent() {
    Bench b({"Delayms(300)", "Send(\"Door\")", "V9 = 9"});
    QTimer::singleShot(100, [&] { b.main().catalogue().setRecords({kGate, kDoor}); });
    b.execute();
    QCOMPARE(b.windows.sink.last(), sorvan::script::frameMovedMessage(2, "Door"));
    QCOMPARE(rowText(b.variables(), 9), QString("V9 = 0"));
    QCOMPARE(b.run().runStatus(), QString("End of script"));
  }

  // The window after the README's script; SORVAN_WRITE_SCREENSHOTS=1 keeps it in docs/.
  void screenshotAfterTheReadmeScript() {
    Bench b({"; Counts down, printing as it goes", "#define Count V0", "#define Total V1",
             "Count = 3", "Loop:", "Print(\"tick\")", "Delayms(100)", "Total = Total + 10",
             "Count = Count - 1", "If (Count > 0) Goto Loop:", "Print(\"done\")"});
    b.run().show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.run()));
    b.execute();
    QCOMPARE(b.traces().rowCount(), 4);
    QCOMPARE(rowText(b.variables(), 0), QString("V0 (Count) = 0"));
    QCOMPARE(rowText(b.variables(), 1), QString("V1 (Total) = 30"));
    const QPixmap picture = b.run().grab();
    QCOMPARE(picture.size(), QSize(286, 371));
    if (qEnvironmentVariableIsSet("SORVAN_WRITE_SCREENSHOTS")) {
      const QString docs = QDir::cleanPath(QStringLiteral(SORVAN_TEST_DATA "/../../docs"));
      QVERIFY(picture.save(docs + "/script-run-window.png"));
    }
  }
};

QTEST_MAIN(ScriptRunGuiTest)
#include "ScriptRunGuiTest.moc"
