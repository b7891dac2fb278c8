// The main window's host for long operations: waiting lets events run and wakes on serial
// input, an event or the deadline, without spinning.

#include <unistd.h>

#include <QTimer>
#include <QtTest>
#include <chrono>
#include <thread>

#include "gui/host/GuiHost.h"

using namespace std::chrono_literals;
using sorvan::SteadyClock;
using sorvan::gui::pumpEventsUntil;

namespace {

double secondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

}  // namespace

class MainWindowHostTest : public QObject {
  Q_OBJECT

 private slots:
  // With nothing to do, one call sleeps until the deadline instead of returning at once.
  void sleepsUntilTheDeadline() {
    const auto start = SteadyClock::now();
    int calls = 0;
    while (SteadyClock::now() < start + 300ms) {
      pumpEventsUntil(start + 300ms, -1);
      ++calls;
    }
    QVERIFY2(calls < 20, qPrintable(QString::number(calls)));
  }

  void wakesOnInput() {
    int fds[2];
    QCOMPARE(pipe(fds), 0);
    ssize_t written = 0;
    std::thread writer([&] {
      std::this_thread::sleep_for(100ms);
      written = write(fds[1], "x", 1);
    });
    const auto start = SteadyClock::now();
    while (secondsSince(start) < 5) {
      pumpEventsUntil(start + 5s, fds[0]);
      char c;
      if (::read(fds[0], &c, 1) == 1) break;
    }
    writer.join();
    QCOMPARE(written, ssize_t{1});
    QVERIFY(secondsSince(start) < 2.5);
    close(fds[0]);
    close(fds[1]);
  }

  // Events run during the wait (a click on "Stop", a timer) and end it.
  void runsEventsAndWakesOnThem() {
    bool fired = false;
    QTimer::singleShot(50, [&] { fired = true; });
    const auto start = SteadyClock::now();
    while (!fired && secondsSince(start) < 5) pumpEventsUntil(start + 5s, -1);
    QVERIFY(fired);
    QVERIFY(secondsSince(start) < 2.5);
  }

  void pastDeadlineReturnsAtOnce() {
    const auto start = SteadyClock::now();
    pumpEventsUntil(start - 1s, -1);
    QVERIFY(secondsSince(start) < 0.5);
  }
};

QTEST_MAIN(MainWindowHostTest)
#include "MainWindowHostTest.moc"
