// A module on an adapter whose latency timer cannot be lowered: the port test opens it, and
// the warning with its fix reaches the main window's status bar, once.

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "gui/AppWindows.h"
#include "gui/main/MainWindow.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/ProgramWindows.h"

class LatencyWarningGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void aSlowAdapterIsReportedInTheStatusBar() {
    QProcess sim;
    sim.start(DOVO_SIM_PATH, {"--instant"});
    while (!sim.canReadLine() && sim.waitForReadyRead(5000)) {
    }
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(!device.isEmpty());
    // The device tree gives the simulator's terminal a timer of 16 ms that nobody may lower:
    // read-only, or, for root, a kernel count nobody may write.
    QTemporaryDir sys;
    const QString folder = sys.filePath("class/tty/" + device.section('/', -1) + "/device");
    std::filesystem::create_directories(folder.toStdString());
    const QString timer = folder + "/latency_timer";
    QFile file(timer);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("16\n");
    file.close();
    QFile::setPermissions(timer, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (QFileInfo(timer).isWritable() || access(timer.toLocal8Bit().constData(), W_OK) == 0) {
      QFile::remove(timer);
      QVERIFY(QFile::link("/proc/sys/fs/file-nr", timer));
    }
    qputenv("SORVAN_SYS_ROOT", sys.path().toLocal8Bit());
    qputenv("SORVAN_PORTS", ("COM1=" + device).toLocal8Bit());
    auto windows = std::make_unique<sorvan::test::ProgramWindows>();
    sorvan::gui::HardwareSettingsWindow* hardware = sorvan::gui::hardwareSettingsWindow();
    hardware->testPort(1);
    QCOMPARE(hardware->portAnswerLabel(1)->text(), QString("Boot v2 - Appli v3.1"));
    const QString status = windows->main().statusText(2);
    QVERIFY2(status.contains("holds received bytes for"), qPrintable(status));
    QVERIFY(status.contains("sudo udevadm trigger --action=add --subsystem-match=usb-serial"));
    windows->main().setStatusText(2, {});
    hardware->testPort(1);
    QCOMPARE(windows->main().statusText(2), QString());  // once is enough
    QVERIFY(windows->sink.messages.empty());
    windows.reset();
    qunsetenv("SORVAN_SYS_ROOT");
    sim.terminate();
    sim.waitForFinished(3000);
  }
};

QTEST_MAIN(LatencyWarningGuiTest)
#include "LatencyWarningGuiTest.moc"
