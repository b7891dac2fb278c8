// Auto find and the port test against simulated modules on pseudo-terminals: two modules
// (COM2, COM5), a silent one (COM3) and one without application (COM7); the other ports are
// undeclared. The window keeps painting through the queries, and a search can be stopped.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "gui/MessageBoxSink.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/RecordingSink.h"

namespace {

const QString kAnswer = "Boot v2 - Appli v3.1";

// One simulated module; its port path is the first line it prints.
class Simulator {
 public:
  explicit Simulator(const QStringList& arguments) {
    process_.start(DOVO_SIM_PATH, arguments);
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
  }
  ~Simulator() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
  }
  const QString& path() const { return path_; }

 private:
  QProcess process_;
  QString path_;
};

// What the user sees each time the window gets to process its events.
struct Snapshot {
  QStringList labels;  // the port answer labels, ports 1..12
  bool findEnabled;
  QString findCaption;
  bool busyCursor;
};

// Takes a snapshot at every turn of the event loop while it lives, and runs `onTurn`.
class Observer {
 public:
  explicit Observer(sorvan::gui::HardwareSettingsWindow& w,
                    std::function<void(const Snapshot&)> onTurn = {})
      : onTurn_(std::move(onTurn)) {
    QObject::connect(&timer_, &QTimer::timeout, [this, &w] {
      const QPushButton* find = w.findChild<QPushButton*>("autoFindButton");
      Snapshot s{{}, find->isEnabled(), find->text(), false};
      for (int port = 1; port <= 12; ++port) s.labels << w.portAnswerLabel(port)->text();
      const QCursor* cursor = QApplication::overrideCursor();
      s.busyCursor = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
      snapshots.push_back(s);
      if (onTurn_) onTurn_(s);
    });
    timer_.start(0);
  }
  std::vector<Snapshot> snapshots;

 private:
  QTimer timer_;
  std::function<void(const Snapshot&)> onTurn_;
};

}  // namespace

class HardwareSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    module2_ = std::make_unique<Simulator>(QStringList{});
    module5_ = std::make_unique<Simulator>(QStringList{});
    silent3_ = std::make_unique<Simulator>(QStringList{"--silent"});
    noApp7_ = std::make_unique<Simulator>(QStringList{"--no-app"});
    QVERIFY(module2_->path().startsWith('/'));
    QVERIFY(module5_->path().startsWith('/'));
    QVERIFY(silent3_->path().startsWith('/'));
    QVERIFY(noApp7_->path().startsWith('/'));
    const QString map =
        QString("COM2=%1;COM5=%2;COM3=%3;COM7=%4")
            .arg(module2_->path(), module5_->path(), silent3_->path(), noApp7_->path());
    qputenv("SORVAN_PORTS", map.toLocal8Bit());
    sorvan::gui::setMessages(&sink_);
  }
  void cleanupTestCase() {
    module2_.reset();
    module5_.reset();
    silent3_.reset();
    noApp7_.reset();
  }
  void init() { sink_.messages.clear(); }

  void autoFindShowsEachPortsAnswerThenTheUserPicksOne() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    std::vector<Snapshot> seen;
    {
      Observer observer(w);
      QTest::mouseClick(w.findChild<QPushButton*>("autoFindButton"), Qt::LeftButton);
      seen = observer.snapshots;
    }
    for (int port : {2, 5}) {
      QCOMPARE(w.portAnswerLabel(port)->text(), kAnswer);
      QVERIFY(w.portButton(port)->isEnabled());
    }
    QCOMPARE(w.portAnswerLabel(3)->text(), QString("No response"));
    QVERIFY(!w.portButton(3)->isEnabled());
    // A module waiting for its application answered too (digit 6): it can be chosen.
    QCOMPARE(w.portAnswerLabel(7)->text(), QString("Update Boot v2 - No Appli"));
    QVERIFY(w.portButton(7)->isEnabled());
    for (int port : {1, 4, 6, 8, 9, 10, 11, 12}) {
      QCOMPARE(w.portAnswerLabel(port)->text(), QString("-"));
      QVERIFY(!w.portButton(port)->isEnabled());
    }
    QCOMPARE(w.selectedPort(), 0);
    QVERIFY(w.findChild<QPushButton*>("autoFindButton")->isEnabled());
    QCOMPARE(w.findChild<QPushButton*>("autoFindButton")->text(), QString("Auto find"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(sink_.messages.empty());

    // While it ran, the window kept repainting, also while a module was asked: busy cursor,
    // Auto find turned into Stop, and the ports tried in order, each showing "Asking..." while
    // its module is asked.
    QVERIFY(seen.size() >= 20);
    for (const Snapshot& s : seen)
      QVERIFY(s.busyCursor && s.findEnabled && s.findCaption == "Stop");
    const auto sawTrying = [&](int port, std::function<bool(const Snapshot&)> also) {
      return std::count_if(seen.begin(), seen.end(), [&](const Snapshot& s) {
               return s.labels[port - 1] == "Asking..." && also(s);
             }) >= 3;
    };
    QVERIFY(sawTrying(2, [](const Snapshot& s) { return s.labels[2] == "-"; }));
    QVERIFY(sawTrying(3, [](const Snapshot& s) { return s.labels[1] == kAnswer; }));
    QVERIFY(sawTrying(5, [](const Snapshot& s) { return s.labels[2] == "No response"; }));

    QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(sink_.last(), std::string("The COM port is not specified !"));
    QVERIFY(w.isVisible());

    QTest::mouseClick(w.portButton(5), Qt::LeftButton);
    QCOMPARE(w.portAnswerLabel(5)->text(), kAnswer);
    QCOMPARE(w.selectedPort(), 5);
    QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.selectedPort(), 5);
    // The labels keep the last answers between showings.
    w.show();
    QCOMPARE(w.portAnswerLabel(2)->text(), kAnswer);
  }

  void portTestOfASilentPortShowsProgressThenNoResponse() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    std::vector<Snapshot> seen;
    {
      Observer observer(w);
      QTest::mouseClick(w.portButton(3), Qt::LeftButton);
      seen = observer.snapshots;
    }
    QVERIFY(std::any_of(seen.begin(), seen.end(),
                        [](const Snapshot& s) { return s.labels[2] == "..." && s.busyCursor; }));
    QCOMPARE(w.portAnswerLabel(3)->text(), QString("No response"));
    QCOMPARE(w.selectedPort(), 3);  // the click checks it; the test itself checks nothing
    QVERIFY(w.portButton(3)->isEnabled());
  }

  // Stop, the button's caption during a search, ends it at once, in the middle of a query.
  void stopEndsTheSearchAtOnce() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    QPushButton* find = w.findChild<QPushButton*>("autoFindButton");
    QElapsedTimer sinceStop;
    QString port2AtStop;
    {
      Observer observer(w, [&](const Snapshot& s) {
        if (s.labels[2] == "Asking..." && !sinceStop.isValid()) {
          port2AtStop = s.labels[1];
          sinceStop.start();
          QTest::mouseClick(find, Qt::LeftButton);
        }
      });
      QTest::mouseClick(find, Qt::LeftButton);
    }
    QVERIFY(sinceStop.isValid());
    QVERIFY2(sinceStop.elapsed() < 300, qPrintable(QString::number(sinceStop.elapsed())));
    // The answer a port gave before the stop stays shown.
    QVERIFY(port2AtStop != "-" && port2AtStop != "Asking...");
    QCOMPARE(w.portAnswerLabel(2)->text(), port2AtStop);
    QCOMPARE(w.portAnswerLabel(3)->text(), QString("Stopped"));
    QCOMPARE(w.portAnswerLabel(5)->text(), QString("-"));
    QCOMPARE(w.portAnswerLabel(7)->text(), QString("-"));
    QVERIFY(w.portButton(2)->isEnabled() && !w.portButton(3)->isEnabled());
    QCOMPARE(find->text(), QString("Auto find"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(sink_.messages.empty());
    // The ports are free again: a new search goes through.
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(w.portAnswerLabel(5)->text(), kAnswer);
  }

  void closingTheWindowStopsTheSearchAtOnce() {
    sorvan::gui::HardwareSettingsWindow w;
    w.selectPort(4);
    w.show();
    {
      Observer observer(w, [&w](const Snapshot& s) {
        if (s.labels[1] == "Asking..." && w.isVisible()) QTest::keyClick(&w, Qt::Key_Escape);
      });
      QTest::mouseClick(w.findChild<QPushButton*>("autoFindButton"), Qt::LeftButton);
    }
    QVERIFY(!w.isVisible());
    QCOMPARE(w.portAnswerLabel(2)->text(), QString("Stopped"));
    QCOMPARE(w.portAnswerLabel(3)->text(), QString("-"));
    QCOMPARE(w.portAnswerLabel(5)->text(), QString("-"));
    QVERIFY(w.findChild<QPushButton*>("autoFindButton")->isEnabled());
    QCOMPARE(w.selectedPort(), 4);  // Cancel restored the choice
    w.show();
    for (int port = 1; port <= 12; ++port) QVERIFY(w.portButton(port)->isEnabled());
  }

 private:
  sorvan::test::RecordingSink sink_;
  std::unique_ptr<Simulator> module2_;
  std::unique_ptr<Simulator> module5_;
  std::unique_ptr<Simulator> silent3_;
  std::unique_ptr<Simulator> noApp7_;
};

QTEST_MAIN(HardwareSearchTest)
#include "HardwareSearchTest.moc"
