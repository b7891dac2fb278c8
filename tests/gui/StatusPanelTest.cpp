// Status panel 0 as drawn: the 8 x 8 square, the lamp's two greens, the port text; and the
// main window's panel following the port chosen in the hardware settings window.

#include <QAction>
#include <QImage>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/main/StatusPortPanel.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

using sorvan::gui::StatusPortPanel;

namespace {

QImage drawn(int port, bool open) {
  StatusPortPanel panel;
  panel.resize(70, 20);
  panel.setSources([port] { return port; }, [open] { return open; });
  return panel.grab().toImage();
}

QRgb at(const QImage& image, int x, int y) {
  return image.pixel(x, y) | 0xFF000000u;
}

// Pixels from x = 16 on that are neither the background nor the lamp: the port text.
int textPixels(const QImage& image) {
  const QRgb background = at(image, image.width() - 1, image.height() - 1);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 16; x < image.width(); ++x) count += at(image, x, y) != background ? 1 : 0;
  }
  return count;
}

}  // namespace

class StatusPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void squareAndLamp_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<QRgb>("lamp");
    QTest::newRow("link closed: dark green") << false << QRgb(0xFF004000);
    QTest::newRow("link open: pure green") << true << QRgb(0xFF00FF00);
  }
  void squareAndLamp() {
    QFETCH(bool, open);
    QFETCH(QRgb, lamp);
    const QImage image = drawn(1, open);
    const QRgb black = 0xFF000000;
    // The outline covers (3,3)..(10,10); the lamp fills (4,4)..(9,9).
    for (int i = 3; i <= 10; ++i) {
      QCOMPARE(at(image, i, 3), black);
      QCOMPARE(at(image, i, 10), black);
      QCOMPARE(at(image, 3, i), black);
      QCOMPARE(at(image, 10, i), black);
    }
    for (int y = 4; y <= 9; ++y) {
      for (int x = 4; x <= 9; ++x) QCOMPARE(at(image, x, y), lamp);
    }
    const QRgb background = at(image, 0, 0);
    QVERIFY(background != black && background != lamp);
    QCOMPARE(at(image, 11, 11), background);
    QCOMPARE(at(image, 2, 2), background);
  }

  void portText() {
    QVERIFY(textPixels(drawn(1, false)) > 20);
    QVERIFY(textPixels(drawn(12, true)) > textPixels(drawn(1, true)));
    QCOMPARE(textPixels(drawn(0, false)), 0);  // no port chosen: no text
    StatusPortPanel panel;
    panel.setSources([] { return 7; }, [] { return false; });
    QCOMPARE(panel.portText(), QString("COM7"));
    panel.setSources([] { return 13; }, [] { return false; });
    QCOMPARE(panel.portText(), QString());
  }

  // Choosing another port updates panel 0 at once; COM1 and a dark lamp at start.
  void mainWindowFollowsThePort() {
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/a;COM3=/nonexistent/b");
    sorvan::test::ProgramWindows windows;
    sorvan::gui::MainWindow& main = windows.main();
    QCOMPARE(main.statusText(0), QString("COM1"));
    QVERIFY(!main.linkLampOn());
    sorvan::gui::hardwareSettingsWindow()->selectPort(3);
    QCOMPARE(main.statusText(0), QString("COM3"));
    const QImage image = sorvan::test::MainControls(main).portPanel->grab().toImage();
    QCOMPARE(at(image, 6, 6), QRgb(0xFF004000));
    QVERIFY(textPixels(image) > 20);

    // Through the menu: the hardware settings window is modal; panel 0 follows its choice.
    QTimer::singleShot(50, [] {
      sorvan::gui::hardwareSettingsWindow()->selectPort(7);
      sorvan::gui::hardwareSettingsWindow()->confirmChoice();
    });
    sorvan::test::MainControls(main).hardwareSettingsAction->trigger();
    QVERIFY(!sorvan::gui::hardwareSettingsWindow()->isVisible());
    QCOMPARE(main.statusText(0), QString("COM7"));
  }
};

QTEST_MAIN(StatusPanelTest)
#include "StatusPanelTest.moc"
