// The main window on a 1366 x 768 screen scaled to 200 % (683 x 384 logical) and to 125 %:
// whole within the available screen, title bar included, its panels reachable by scrolling;
// a screenshot at 200 % is written beside the test (main-window-200.png).
//
// The scale must be set before the application exists, so this binary has its own main; the
// 125 % case runs it again as a child process.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::test::MainControls;
using sorvan::test::ProgramWindows;

namespace {

constexpr const char* kScaleVariable = "SORVAN_TEST_SCALE";

double scale() {
  const QByteArray given = qgetenv(kScaleVariable);
  return given.isEmpty() ? 2.0 : given.toDouble();
}

const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }

  void windowIsWholeOnTheScreen() {
    ProgramWindows w;
    w.main().startUp();
    w.main().catalogue().setRecords({kDoor});
    QVERIFY(QTest::qWaitForWindowExposed(&w.main()));
    const QRect available = w.main().screen()->availableGeometry();
    QCOMPARE(available.height(), static_cast<int>(std::lround(768 / scale())));
    QVERIFY2(available.contains(w.main().frameGeometry()),
             qPrintable(QString("window %1,%2 %3x%4 on %5x%6")
                            .arg(w.main().frameGeometry().x())
                            .arg(w.main().frameGeometry().y())
                            .arg(w.main().frameGeometry().width())
                            .arg(w.main().frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));

    // The frame panel's Save button is reached by scrolling, and nothing needs a side scroll.
    const MainControls ui(w.main());
    const QRect row = ui.catalogueList->visualItemRect(ui.catalogueList->item(0));
    QTest::mouseClick(ui.catalogueList->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(ui.framePanel->isVisible());
    auto* scroller = w.main().findChild<QScrollArea*>("clientScroller");
    QVERIFY(scroller != nullptr);
    scroller->ensureWidgetVisible(ui.saveFrameButton);
    QVERIFY(!ui.saveFrameButton->visibleRegion().isEmpty());
    QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);

    // Placed with its title bar above the screen, it comes back onto it when shown again.
    w.main().hide();
    w.main().move(available.left() + 20, available.top() - 100);
    w.main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main()));
    QVERIFY(available.contains(w.main().frameGeometry()));

    const QImage shot = w.main().grab().toImage();
    QCOMPARE(shot.size(), w.main().size() * w.main().devicePixelRatio());
    const QString name = QString("main-window-%1.png").arg(std::lround(scale() * 100));
    QVERIFY(shot.save(QDir::current().filePath(name)));
  }

  // The same at 125 %, in a process of its own.
  void windowIsWholeAtAQuarterMore() {
    if (!qEnvironmentVariableIsEmpty(kScaleVariable)) QSKIP("this is the child run");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kScaleVariable, "1.25");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"windowIsWholeOnTheScreen"});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());
  }
};

// A 1366 x 768 bench screen, scaled, set before the application starts.
int main(int argc, char** argv) {
  const QString screenFile = QDir::temp().filePath(
      QString("sorvan-screen-%1.json").arg(QCoreApplication::applicationPid()));
  {
    QFile file(screenFile);
    if (!file.open(QIODevice::WriteOnly)) return 2;
    file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1366, "height": 768,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screenFile).toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale()));
  QApplication app(argc, argv);
  ScreenFitTest test;
  const int result = QTest::qExec(&test, argc, argv);
  QFile::remove(screenFile);
  return result;
}

#include "ScreenFitTest.moc"
