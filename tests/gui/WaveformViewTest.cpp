// The waveform window: opened from the "Window" menu, it draws the frame the frame panel holds
// and follows its edits; zoom, pan and the hover read-out; "Export waveform..." writes the
// frame as a dump a viewer reads.

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QtTest>

#include "core/signal/SettingsKeying.h"
#include "core/signal/TraceLine.h"
#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/support/ProgramWindows.h"
#include "gui/waveform/WaveformDock.h"
#include "gui/waveform/WaveformView.h"
#include "support/VcdReader.h"

using namespace sorvan;

namespace {

// 52.0 us, settle 10.0 ms, FSK, bounce 2.2 us, jitter 5 us, a glitch on bit 10.
const std::string kParasites =
    "T:Settle and parasites!1!R4(10b) M16(5A5Ah)!2!B0003J0005G000A00040006!3!400!4!"
    "0E1E28110407040102040745050105AA99669966!5!";
// A script record placed after the frame. Selecting it at index 1 leaves the view with no signal
// and the "No frame selected" message.
const std::string kScript = "S:Script!1!Print(\"x\")\xB6!2!";

// Looks an action up by objectName and returns null if none matches. Callers check the result or
// rely on the name existing.
QAction* action(gui::MainWindow& w, const char* name) {
  return w.findChild<QAction*>(name);
}

// Emitting entrySelected by hand stands in for a click on the entry. processEvents then lets
// queued updates reach the frame panel and the dock before the caller checks them.
void show(gui::MainWindow& w, const std::vector<std::string>& records, int index) {
  w.catalogue().setRecords(records);
  w.catalogue().selectIndex(index);
  emit w.catalogue().entrySelected();  // as a click on the entry
  QCoreApplication::processEvents();
}

// Keys the panel's displayed settings the same way the view does, giving a reference trace line.
// It dereferences frame, so it needs settings that key without error.
std::string traceOfPanel(gui::MainWindow& w) {
  return signal::traceLineOf(*signal::keyedFrameOfSettings(w.framePanel().settingsShown()).frame);
}

}  // namespace

class WaveformViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Maps COM1 to a path that cannot open, so the program windows can be built without a device.
  void initTestCase() { qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port"); }

  void opensFromTheWindowMenuWithoutChangingTheMainWindow() {
    test::ProgramWindows windows;
    gui::MainWindow& w = windows.main();
    w.show();
    // The size is recorded before the dock opens, so the test can prove that a floating dock
    // leaves the main window unchanged.
    const QSize before = w.size();
    gui::WaveformDock& dock = w.waveform();
    QVERIFY(!dock.isVisible());
    QAction* open = action(w, "waveformAction");
    QVERIFY(open != nullptr);
    QCOMPARE(open->text(), QString("&Waveform"));
    QCOMPARE(open->shortcut(), QKeySequence("Ctrl+Shift+W"));
    QCOMPARE(w.findChild<QMenu*>("windowMenu")->actions().contains(open), true);
    QVERIFY(
        w.findChild<QMenu*>("programMenu")->actions().contains(action(w, "exportWaveformAction")));
    show(w, {kParasites}, 0);
    open->trigger();
    QCoreApplication::processEvents();
    QVERIFY(dock.isVisible() && dock.isFloating());
    QCOMPARE(dock.windowTitle(), QString("Waveform"));
    QCOMPARE(w.size(), before);
  }

  void drawsThePanelsFrameAndFollowsIt() {
    test::ProgramWindows windows;
    gui::MainWindow& w = windows.main();
    w.show();
    show(w, {kParasites, kScript}, 0);
    action(w, "waveformAction")->trigger();
    QCoreApplication::processEvents();
    const gui::WaveformView& view = w.waveform().view();
    QVERIFY(view.keyedSignal().has_value());
    // The view must draw the same frame the panel holds, compared through their trace lines.
    QCOMPARE(signal::traceLineOf(view.keyedSignal()->frame), traceOfPanel(w));
    QCOMPARE(view.keyedSignal()->marks.empty(), false);

    // Content N4(5h) puts the value 5 in four bits, which gives "0101". The view must follow the
    // edit after the events are processed.
    w.framePanel().setContent("N4(5h)");
    QCoreApplication::processEvents();
    QCOMPARE(view.keyedSignal()->frame.bits, std::string("0101"));

    show(w, {kParasites, kScript}, 1);
    QCOMPARE(view.keyedSignal().has_value(), false);
    QCOMPARE(view.message(), QString("No frame selected"));
  }

  void wheelZoomsDragPansAndHoverReadsOut() {
    gui::WaveformView view;
    view.resize(800, 240);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    frame::FrameSettings s;
    s.content = "N12(A2h)";
    s.bitIndex = 160;
    s.settleIndex = 10;
    s.ask = true;
    view.setSignal(signal::keySignal(*signal::keyedFrameOfSettings(s).frame));
    // This is the full span in nanoseconds. It starts below zero and ends after 1,624,000 ns, so
    // the view includes some margin around the signal.
    const double whole = view.axis().endNs() - view.axis().beginNs();
    QVERIFY(view.axis().beginNs() < 0 && view.axis().endNs() > 1'624'000);

    const QPointF at(400, 100);
    const double anchor = view.axis().timeAt(400);
    // The angle delta of 480 is four notches of 120 at x = 400. The span must shrink to under
    // half, and the time under the pointer must stay within 1 ns.
    QWheelEvent wheel(at, view.mapToGlobal(at), {}, {0, 120 * 4}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    const double zoomed = view.axis().endNs() - view.axis().beginNs();
    QVERIFY(zoomed < whole / 2);
    QVERIFY(std::abs(view.axis().timeAt(400) - anchor) < 1);  // the time under the pointer stays

    const double before = view.axis().beginNs();
    // Dragging 100 pixels to the left must move the start of the view 100 / pixelsPerNs ns later.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(400, 100));
    QTest::mouseMove(&view, QPoint(300, 100));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(300, 100));
    QVERIFY(std::abs(view.axis().beginNs() - (before + 100 / view.axis().pixelsPerNs())) < 1);

    // Over bit 4 (a 1) and over the settle time.
    view.showWhole();
    // The centre of bit 4 is at 1,000,000 + 4.5 x 52,000 = 1,234,000 ns, which is why the read-out
    // is expected to begin "t = 1.2". The hover at 500,000 ns lies before the bits and reads as
    // settle time.
    const int bit4 = static_cast<int>(view.axis().xOf(1'000'000 + 4.5 * 52000));
    QTest::mouseMove(&view, QPoint(bit4, 100));
    QVERIFY2(view.readOut().contains("bit 4 = 1"), qPrintable(view.readOut()));
    QVERIFY2(view.readOut().startsWith("t = 1.2"), qPrintable(view.readOut()));
    QTest::mouseMove(&view, QPoint(static_cast<int>(view.axis().xOf(500'000)), 100));
    QVERIFY2(view.readOut().endsWith("settle"), qPrintable(view.readOut()));
  }

  // On a 1000-pixel axis, 10 ms is labelled in whole milliseconds and 100 us in steps of 10 us. A
  // 2.5 ms span is labelled in steps of 0.5 ms with one decimal.
  void axisTicksAreRoundAndInMicrosecondsOrMilliseconds() {
    gui::TimeAxis axis;
    axis.setPixels(0, 1000);
    const struct {
      double end;
      QStringList labels;
    } cases[] = {
        {10e6,
         {"0 ms", "1 ms", "2 ms", "3 ms", "4 ms", "5 ms", "6 ms", "7 ms", "8 ms", "9 ms", "10 ms"}},
        {100e3,
         {"0 \u00B5s", "10 \u00B5s", "20 \u00B5s", "30 \u00B5s", "40 \u00B5s", "50 \u00B5s",
          "60 \u00B5s", "70 \u00B5s", "80 \u00B5s", "90 \u00B5s", "100 \u00B5s"}},
        {2.5e6, {"0.0 ms", "0.5 ms", "1.0 ms", "1.5 ms", "2.0 ms", "2.5 ms"}},
    };
    for (const auto& c : cases) {
      axis.setView(0, c.end);
      QStringList labels;
      for (const gui::AxisTick& tick : axis.ticks(90)) labels << tick.label;
      QCOMPARE(labels, c.labels);
    }
  }

  void drawsLinesAndShadesParasites() {
    gui::WaveformView view;
    view.resize(900, 260);
    frame::FrameSettings s;
    s.content = "N12(A2h)";
    s.bitIndex = 400;  // 100.0 us
    s.settleIndex = 1;
    s.fsk = true;
    s.glitch = true;
    s.glitchBitIndex = 5;
    s.glitchAfterIndex = 14;   // 20.0 us
    s.glitchDuringIndex = 24;  // 15.4 us
    s.bounce = true;
    s.bounceIndex = 15;  // 10.0 us
    s.jitter = true;
    s.jitterIndex = 8;
    view.setSignal(signal::keySignal(*signal::keyedFrameOfSettings(s).frame));
    const QImage image = view.grab().toImage();
    // If SORVAN_WAVEFORM_SHOT names a file, the drawn image is saved there for inspection. The
    // checks below do not depend on it.
    const QByteArray shot = qgetenv("SORVAN_WAVEFORM_SHOT");
    if (!shot.isEmpty()) image.save(QString::fromLocal8Bit(shot));
    // The glitch zone is shaded red on the FSK lane, inside bit 5.
    const double glitch = 100'000 + 5 * 100'000 + 20'000 + 7'700;
    const int x = static_cast<int>(view.axis().xOf(glitch));
    bool red = false;
    // Scans rows 20 to 119 in that column for a pixel whose red exceeds both green and blue by
    // more than 40.
    for (int y = 20; y < 120 && !red; ++y) {
      const QColor c = image.pixelColor(x, y);
      red = c.red() > c.green() + 40 && c.red() > c.blue() + 40;
    }
    QVERIFY(red);
  }

  void exportWritesTheSelectedFrame() {
    test::ProgramWindows windows;
    gui::MainWindow& w = windows.main();
    w.show();
    show(w, {kParasites}, 0);
    const QString path = windows.folder() + "/parasites.vcd";
    // A fixed chooser replaces the file dialog, so triggering the action writes to the test folder
    // without user input.
    w.waveform().setExportFileChooser([path] { return path; });
    action(w, "exportWaveformAction")->trigger();
    QVERIFY(windows.sink.messages.empty());
    const testing::VcdDump dump = testing::readVcd(test::readBytes(path));
    QCOMPARE(QString::fromStdString(dump.error), QString());
    QCOMPARE(QString::fromStdString(dump.timescale), QString("1 ns"));
    QCOMPARE(dump.changes.at("bit_index").size(), 42u);  // x, 40 bits, x

    // Content the export cannot key is reported through the message sink, with the text the test
    // expects.
    w.framePanel().setContent("N8(12h),N8(34h)");
    action(w, "exportWaveformAction")->trigger();
    QCOMPARE(windows.sink.last(), std::string("Type missing (S, R, N, M or I)"));
  }
};

// QTEST_MAIN creates the application object and runs the slots in declaration order.
QTEST_MAIN(WaveformViewTest)
#include "WaveformViewTest.moc"
