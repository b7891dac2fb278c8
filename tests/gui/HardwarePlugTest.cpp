// Adapters plugged in and pulled out while the hardware settings window is open: a simulated
// module's link appearing and going, and USB adapters in a made-up device tree. The tooltips
// follow, ports that stay keep their numbers, and a vanished port's answer is cleared.

#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/MessageBoxSink.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/RecordingSink.h"
#include "support/FakeDeviceTree.h"

using sorvan::gui::HardwareSettingsWindow;

class HardwarePlugTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    sorvan::gui::setMessages(&sink_);
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());  // no ports file of the user's
  }

  void aSimulatedModuleComesAndGoes() {
    QTemporaryDir folder;
    const QString link = folder.filePath("dovo");
    qputenv("SORVAN_PORTS", ("COM2=" + link).toLocal8Bit());
    HardwareSettingsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.portButton(2)->toolTip(), link + " (not plugged in)");
    QProcess sim;
    sim.start(DOVO_SIM_PATH, {"--link", link});
    QTRY_COMPARE_WITH_TIMEOUT(w.portButton(2)->toolTip(), link, 10000);
    w.testPort(2);
    QCOMPARE(w.portAnswerLabel(2)->text(), QString("Boot v2 - Appli v3.1"));
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    QTRY_COMPARE_WITH_TIMEOUT(w.portButton(2)->toolTip(), link + " (not plugged in)", 10000);
    QCOMPARE(w.portAnswerLabel(2)->text(), QString("-"));
    QVERIFY(sink_.messages.empty());
  }

  void usbAdaptersKeepTheirPortsAndSayWhoTheyAre() {
    sorvan::test::FakeDeviceTree tree;
    qputenv("SORVAN_PORTS", "");
    qputenv("SORVAN_DEV_ROOT", tree.dev().c_str());
    qputenv("SORVAN_SYS_ROOT", tree.sys().c_str());
    tree.plug(sorvan::test::kCp2102Adapter, 3);
    HardwareSettingsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString cp2102 = QString::fromStdString(tree.dev()) + "/ttyUSB1";
    QCOMPARE(w.portButton(1)->toolTip(),
             cp2102 +
                 "\nSilicon Labs CP2102 USB to UART Bridge Controller (10c4:ea60), "
                 "serial 0001");
    QCOMPARE(w.portButton(2)->toolTip(), QString("No device for this port"));
    tree.plug(sorvan::test::kFtdiAdapter, 2);  // sorts first, yet COM1 stays the CP2102's
    QTRY_VERIFY_WITH_TIMEOUT(
        w.portButton(2)->toolTip().contains("FTDI FT232R USB UART (0403:6001), serial A50285BI"),
        10000);
    QVERIFY(w.portButton(1)->toolTip().startsWith(cp2102 + "\n"));
    tree.unplug(sorvan::test::kCp2102Adapter);
    QTRY_COMPARE_WITH_TIMEOUT(w.portButton(1)->toolTip(), cp2102 + " (not plugged in)", 10000);
    QVERIFY(w.portButton(2)->toolTip().contains("A50285BI"));
    qunsetenv("SORVAN_DEV_ROOT");
    qunsetenv("SORVAN_SYS_ROOT");
  }

 private:
  sorvan::test::RecordingSink sink_;
  QTemporaryDir config_;
};

QTEST_MAIN(HardwarePlugTest)
#include "HardwarePlugTest.moc"
