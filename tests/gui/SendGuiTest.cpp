// The Send button against a simulated module: the frame reaches the wire, the status and the
// captions follow, the connection menu and the lamp track the link; Stop, a missing
// acknowledgement and a vanished port end the wait as they should, and the wait shows its
// time left.

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "core/host/RunFlags.h"
#include "e2e/ModuleE2eSupport.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/main/StatusPortPanel.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::e2e::DovoSim;
using sorvan::test::ProgramWindows;

namespace {

const std::string kCommand = "0E02010102010100001001100003030A2640";
const std::string kDoor =
    "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!" + kCommand + "!5!";
const std::string kBeep = "S:Beep!1!Delayms 100\xB6!2!";
// A frame with settle index 600 and byte 6 = 164: the module gets T = 10 s.
const std::string kBig = "T:Big!1!x!2!!3!0!4!0E07EB614A07A400000A010000004B!5!";

// A simulated module mapped as COM1 and the eight windows with Door selected.
struct Bench {
  explicit Bench(std::vector<std::string> simOptions = {}) : sim(std::move(simOptions)) {
    qputenv("SORVAN_PORTS", QByteArray::fromStdString("COM1=" + sim.device()));
    windows = std::make_unique<ProgramWindows>();
    main().catalogue().setRecords({kDoor});
    main().catalogue().selectIndex(0);
    main().showSelectedEntry();
  }
  sorvan::gui::MainWindow& main() { return windows->main(); }

  // Connects before the test proper: on a loaded machine the simulator may miss the 50 ms
  // answer window of the version query now and then, which is not what these tests are about.
  bool connect() {
    for (int attempt = 0; attempt < 3; ++attempt) {
      main().connectModule();
      if (main().linkLampOn()) {
        windows->sink.messages.clear();
        return true;
      }
    }
    return false;
  }

  DovoSim sim;
  std::unique_ptr<ProgramWindows> windows;
};

}  // namespace

class SendGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void sendReachesTheModule() {
    Bench bench;
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(!bench.sim.device().empty());
    QVERIFY(sorvan::test::MainControls(main).sendButton->isEnabled());
    QTest::mouseClick(sorvan::test::MainControls(main).sendButton, Qt::LeftButton);
    QCOMPARE(bench.sim.loggedFrames(), std::vector<std::string>{kCommand});
    QCOMPARE(main.statusText(2), QString("OK."));
    QCOMPARE(sorvan::test::MainControls(main).sendButton->text(), QString("Send"));
    QCOMPARE(main.lastResult(), std::string("Sent"));
    QVERIFY(bench.windows->sink.messages.empty());
    // The link stays open: menu caption, hardware settings locked, bright lamp.
    QCOMPARE(sorvan::test::MainControls(main).connectionAction->text(), QString("De&connection"));
    QVERIFY(!sorvan::test::MainControls(main).hardwareSettingsAction->isEnabled());
    QVERIFY(main.linkLampOn());
    QCOMPARE(sorvan::test::MainControls(main).portPanel->grab().toImage().pixel(6, 6) | 0xFF000000u,
             0xFF00FF00u);

    sorvan::test::MainControls(main).connectionAction->trigger();
    QCOMPARE(sorvan::test::MainControls(main).connectionAction->text(), QString("&Connection"));
    QVERIFY(sorvan::test::MainControls(main).hardwareSettingsAction->isEnabled());
    QVERIFY(!main.linkLampOn());
    sorvan::test::MainControls(main).connectionAction->trigger();
    QCOMPARE(sorvan::test::MainControls(main).connectionAction->text(), QString("De&connection"));
  }

  // Send captioned "Stop" ends the wait for an acknowledgement that never comes.
  void stopEndsTheWait() {
    Bench bench({"--no-ack"});
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    bool sawStop = false;
    QTimer::singleShot(800, [&] {
      sawStop = sorvan::test::MainControls(main).sendButton->text() == "Stop";
      QTest::mouseClick(sorvan::test::MainControls(main).sendButton, Qt::LeftButton);
    });
    QTest::mouseClick(sorvan::test::MainControls(main).sendButton, Qt::LeftButton);
    QVERIFY(sawStop);
    // The module never acknowledged, so no "OK."; the controlling program still reads "Sent".
    QCOMPARE(main.statusText(2), QString("Stopped"));
    QCOMPARE(main.lastResult(), std::string("Sent"));
    QCOMPARE(sorvan::test::MainControls(main).sendButton->text(), QString("Send"));
    QVERIFY(bench.windows->sink.messages.empty());
    QVERIFY(main.linkLampOn());
  }

  // An entry clicked during the transmission is only highlighted; once the transmission has
  // ended, the panel and the caption follow it, so Send names what it will run.
  void theSelectionIsShownWhenTheTransmissionEnds() {
    Bench bench({"--no-ack"});
    sorvan::gui::MainWindow& main = bench.main();
    main.catalogue().setRecords({kDoor, kBeep});
    main.catalogue().selectIndex(0);
    main.showSelectedEntry();
    QVERIFY(bench.connect());
    sorvan::test::MainControls ui(main);
    bool keptTheFrame = false;
    QTimer::singleShot(500, [&] {
      QListWidget* list = ui.catalogueList;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(1)).center());
      keptTheFrame = main.catalogue().selectedIndex() == 1 && ui.framePanel->isVisible() &&
                     ui.sendButton->text() == "Stop";
      QTest::mouseClick(ui.sendButton, Qt::LeftButton);  // Stop
    });
    QTest::mouseClick(ui.sendButton, Qt::LeftButton);
    QVERIFY(keptTheFrame);
    QVERIFY(ui.scriptPanel->isVisible() && !ui.framePanel->isVisible());
    QCOMPARE(ui.scriptNameEdit->text(), QString("Beep"));
    QCOMPARE(ui.sendButton->text(), QString("Execute"));
    QCOMPARE(ui.sendAction->text(), QString("E&xecute"));
  }

  // A refusal after a transmission that went well: panel 2 no longer says "OK.".
  void aNewTransmissionClearsTheOutcome() {
    Bench bench;
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    sorvan::test::MainControls ui(main);
    QTest::mouseClick(ui.sendButton, Qt::LeftButton);
    QCOMPARE(main.statusText(2), QString("OK."));
    main.catalogue().setRecords({std::string("T:New!1!!2!!3!0!4!?!5!")});
    main.catalogue().selectIndex(0);
    main.showSelectedEntry();
    QTest::mouseClick(ui.sendButton, Qt::LeftButton);
    QCOMPARE(bench.windows->sink.last(), std::string("Bad syntax"));
    QCOMPARE(main.statusText(2), QString());
  }

  // A double click on Send: the second click comes while the first one waits, and is Stop.
  void doubleClickOnSendStops() {
    Bench bench({"--no-ack"});
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    QPushButton* send = sorvan::test::MainControls(main).sendButton;
    const QPoint centre = send->rect().center();
    const QPoint global = send->mapToGlobal(centre);
    QCoreApplication::postEvent(
        send, new QMouseEvent(QEvent::MouseButtonDblClick, centre, global, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        send, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(send, Qt::LeftButton, {}, centre);
    QVERIFY(clock.elapsed() < 1000);  // stopped, not timed out (T = 1 s)
    QCOMPARE(main.statusText(2), QString("Stopped"));
    QCOMPARE(main.lastResult(), std::string("Sent"));
    QCOMPARE(bench.sim.loggedFrames(), std::vector<std::string>{kCommand});
    QVERIFY(bench.windows->sink.messages.empty());
  }

  // While a link is open, panel 0 names its port: that is where the next Send goes, whatever
  // was chosen since. The chosen port shows once the link closes.
  void panelZeroNamesTheOpenLinksPort() {
    Bench bench;
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    const QString config = bench.windows->folder() + "/com4.cfg";
    sorvan::test::writeBytes(config,
                             "[PORT]\r\nPortCom=COM4\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n");
    QCOMPARE(main.loadConfigFile(config.toStdString()), 0);
    QCOMPARE(main.statusText(0), QString("COM1"));
    QVERIFY(main.linkLampOn());
    QCOMPARE(main.sendFrameRecord(kDoor), 0);
    QCOMPARE(bench.sim.loggedFrames(), std::vector<std::string>{kCommand});
    sorvan::test::MainControls(main).connectionAction->trigger();
    QVERIFY(!main.linkLampOn());
    QCOMPARE(main.statusText(0), QString("COM4"));
  }

  // The wait shows the seconds left to the module's time limit, counting down.
  void theWaitCountsDownInPanelTwo() {
    Bench bench({"--no-ack"});
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (shown.isEmpty() || shown.back() != main.statusText(2)) shown << main.statusText(2);
    });
    watch.start(0);
    QTimer::singleShot(2300, [&] { main.runFlags().stopRequested = true; });
    QCOMPARE(main.sendFrameRecord(kBig), 0);  // T = 10 s
    watch.stop();
    QCOMPARE(shown, (QStringList{"Sending... 10 s", "Sending... 9 s", "Sending... 8 s"}));
    QCOMPARE(main.statusText(2), QString("Stopped"));
  }

  // A port that goes away during the wait is told at once, not at the end of the time limit.
  void aPortThatDisappearsIsToldAtOnce() {
    Bench bench({"--no-ack"});
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    const std::string device = bench.sim.device();
    QTimer::singleShot(300, [&] { bench.sim.stop(); });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(main.sendFrameRecord(kBig), 1);  // T = 10 s
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(bench.windows->sink.last(),
             "No response from module\nCOM1 (" + device + ") disappeared");
    QCOMPARE(main.statusText(2), QString("Error"));
    QVERIFY(!main.linkLampOn());
  }

  // The 0.4 s of a connection and the 0.3 s of a disconnection let the window paint.
  void connectingAndDisconnectingKeepTheWindowAlive() {
    Bench bench;
    sorvan::gui::MainWindow& main = bench.main();
    int ticks = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
    beat.start(10);
    QVERIFY(bench.connect());
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    ticks = 0;
    sorvan::test::MainControls(main).connectionAction->trigger();
    QVERIFY(!main.linkLampOn());
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
  }

  // No acknowledgement within the time limit: "Error", the message, the link closed.
  void missingAcknowledgementDisconnects() {
    Bench bench({"--no-ack"});
    sorvan::gui::MainWindow& main = bench.main();
    QVERIFY(bench.connect());
    QTest::mouseClick(sorvan::test::MainControls(main).sendButton, Qt::LeftButton);
    QCOMPARE(main.statusText(2), QString("Error"));
    QCOMPARE(bench.windows->sink.last(), std::string("No response from module"));
    QVERIFY(!main.linkLampOn());
    QCOMPARE(sorvan::test::MainControls(main).connectionAction->text(), QString("&Connection"));
    QCOMPARE(sorvan::test::MainControls(main).sendButton->text(), QString("Send"));
    QVERIFY(!main.runFlags().sending);
  }
};

QTEST_MAIN(SendGuiTest)
#include "SendGuiTest.moc"
