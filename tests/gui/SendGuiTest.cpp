// The Send button against a simulated module: the frame reaches the wire, the status and the
// captions follow, the connection menu and the lamp track the link; Stop and a missing
// acknowledgement end the wait as they should.

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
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
    QCOMPARE(main.statusText(2), QString("OK."));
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
    QCOMPARE(ui.sendAction->text(), QString("Execute"));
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
