// The remote poll as the channel uses it: silent while nothing waits, a tick within about a
// millisecond of a command, none once stopped, and ticks delivered in the event loops a long
// command runs inside a tick (where "Stop" is read).

#include <QtTest>
#include <atomic>

#include "gui/main/RemotePoller.h"

using sorvan::gui::RemotePoller;

class RemotePollerTest : public QObject {
  Q_OBJECT

 private slots:
  void ticksOnlyWhileACommandWaitsOrIsHeld() {
    std::atomic<bool> waiting{false};
    RemotePoller poller;
    poller.setCommandProbe([&waiting] { return waiting.load(); });
    int ticks = 0;
    connect(&poller, &RemotePoller::timeout, [&ticks] { ++ticks; });
    poller.start();
    QVERIFY(poller.isActive());
    QTest::qWait(50);
    QCOMPARE(ticks, 0);

    waiting = true;
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 10, 2000);  // on and on while the command waits
    waiting = false;
    QTest::qWait(20);
    int before = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, before);

    poller.setCommandHeld(true);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= before + 10, 2000);
    poller.setCommandHeld(false);

    waiting = true;
    poller.stop();
    QTest::qWait(20);
    before = ticks;
    QTest::qWait(50);
    QCOMPARE(ticks, before);
    QVERIFY(!poller.isActive());
  }

  void aTickReachesTheEventLoopsNestedInATick() {
    std::atomic<bool> waiting{true};
    RemotePoller poller;
    poller.setCommandProbe([&waiting] { return waiting.load(); });
    int depth = 0;
    int deepest = 0;
    connect(&poller, &RemotePoller::timeout, [&] {
      ++depth;
      deepest = std::max(deepest, depth);
      if (depth == 1) {
        // As the channel does: stopped during the command, started again before it waits.
        poller.stop();
        poller.start();
        static_cast<void>(QTest::qWaitFor([&deepest] { return deepest > 1; }, 2000));
      }
      --depth;
    });
    poller.start();
    QTRY_VERIFY_WITH_TIMEOUT(deepest > 1, 3000);
  }

  void shutDownEndsTheLooksAtTheProbe() {
    std::atomic<int> probes{0};
    RemotePoller poller;
    poller.setCommandProbe([&probes] {
      ++probes;
      return false;
    });
    poller.start();
    QTRY_VERIFY_WITH_TIMEOUT(probes > 3, 2000);
    poller.shutDown();
    const int seen = probes;
    QTest::qWait(30);
    QCOMPARE(probes.load(), seen);
    QVERIFY(!poller.isActive());
  }
};

QTEST_MAIN(RemotePollerTest)
#include "RemotePollerTest.moc"
