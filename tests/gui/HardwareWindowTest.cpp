// The hardware settings window without modules: layout, showing, OK, Cancel, the help and
// version texts, the port test of a port that cannot be opened, the port-change signal.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "gui/MessageBoxSink.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/support/RecordingSink.h"
#include "platform/PortErrorText.h"

namespace {

// Unchecks every port button, leaving no port chosen. An auto-exclusive radio button cannot be
// unchecked directly while it is the checked one in its group, so each button is made
// non-exclusive for the uncheck and then made exclusive again.
void uncheckAll(sorvan::gui::HardwareSettingsWindow& w) {
  for (int port = 1; port <= sorvan::gui::HardwareSettingsWindow::kPortCount; ++port) {
    w.portButton(port)->setAutoExclusive(false);
    w.portButton(port)->setChecked(false);
    w.portButton(port)->setAutoExclusive(true);
  }
}

// The No or Yes button of invert row 1..4.
QRadioButton* invertButton(const sorvan::gui::HardwareSettingsWindow& w, const char* which,
                           int row) {
  // Builds object names such as "invertYesButton2" from `which` and `row`. findChild returns
  // nullptr when no child has that name.
  return w.findChild<QRadioButton*>(QString("invert%1Button%2").arg(which).arg(row));
}

// Maps the widget's top-left corner into the window's coordinates and keeps the widget's size.
// This lets a child nested in a group box be compared with the window's client rectangle.
QRect inWindow(const QWidget* w, const QWidget* window) {
  return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

}  // namespace

// Each test builds its own window. The state the tests share is `sink_`, which collects the
// messages the window posts and is emptied before every test by `init`.
class HardwareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // COM4 points to a path that cannot be opened and the other ports are undeclared. Every later
  // test relies on this map. `setMessages` routes the window's messages into `sink_`, so tests
  // read them instead of meeting modal boxes.
  void initTestCase() {
    // Only COM4 is mapped, to a device that does not exist.
    qputenv("SORVAN_PORTS", "COM4=/nonexistent/sorvan-test-port");
    sorvan::gui::setMessages(&sink_);
  }
  void init() { sink_.messages.clear(); }

  // The button text and object name count from 1 but the `portIndex` property counts from 0. For
  // example, portButton3 reads "COM3" and has portIndex 2. `isVisibleTo(&w)` judges the hidden
  // groups relative to the window, so it works before the window is shown.
  void createdWithCom1CheckedAndHiddenGroupsHidden() {
    sorvan::gui::HardwareSettingsWindow w;
    QCOMPARE(w.objectName(), QString("hardwareSettingsWindow"));
    QCOMPARE(w.windowTitle(), QString("Hardware settings"));
    QCOMPARE(w.selectedPort(), 1);
    for (int port = 1; port <= 12; ++port) {
      auto* button = w.findChild<QRadioButton*>(QString("portButton%1").arg(port));
      QVERIFY(button != nullptr);
      QCOMPARE(button->text(), QString("COM%1").arg(port));
      QCOMPARE(button->property("portIndex").toInt(), port - 1);
      QCOMPARE(w.findChild<QLabel*>(QString("portAnswerLabel%1").arg(port))->text(), QString("-"));
    }
    for (int row = 1; row <= 4; ++row) {
      QVERIFY(w.findChild<QRadioButton*>(QString("invertNoButton%1").arg(row))->isChecked());
      QVERIFY(!w.findChild<QRadioButton*>(QString("invertYesButton%1").arg(row))->isChecked());
    }
    QVERIFY(w.findChild<QRadioButton*>("risingEdgeButton")->isChecked());
    QVERIFY(!w.findChild<QGroupBox*>("invertGroup")->isVisibleTo(&w));
    QVERIFY(!w.findChild<QGroupBox*>("edgeGroup")->isVisibleTo(&w));
    QVERIFY(w.findChild<QPushButton*>("okButton")->isDefault());
  }

  // Showing the window gives it a fixed height of 272 and re-enables a port button that was
  // disabled beforehand.
  void showingSetsHeight272AndEnablesEveryPort() {
    sorvan::gui::HardwareSettingsWindow w;
    w.portButton(7)->setEnabled(false);  // as a previous search may leave it
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.height(), 272);
    QVERIFY(w.width() >= 196);
    for (int port = 1; port <= 12; ++port) QVERIFY(w.portButton(port)->isEnabled());
    // OK and Cancel follow the bottom edge, below the group.
    QVERIFY(w.findChild<QPushButton*>("okButton")->geometry().bottom() < w.height());
    QVERIFY(w.findChild<QPushButton*>("okButton")->y() >=
            w.findChild<QGroupBox*>("portGroup")->geometry().bottom());
    QCOMPARE(w.findChild<QPushButton*>("cancelButton")->y(),
             w.findChild<QPushButton*>("okButton")->y());
  }

  // A pixel size of 0 keeps the desktop font. A size of 18 makes a second run with a large font.
  void nothingIsClipped_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("desktop font") << 0;
    QTest::newRow("large font") << 18;
  }

  // The application font is changed only around construction and restored right after, so later
  // rows and tests start from the desktop font. Each visible child must lie inside the client
  // rectangle. Buttons must be at least as wide as their size hint, labels at least as wide as
  // their text, and both at least one font line tall.
  void nothingIsClipped() {
    QFETCH(int, pixelSize);
    const QFont desktop = QApplication::font();
    if (pixelSize > 0) {
      QFont large = desktop;
      large.setPixelSize(pixelSize);
      QApplication::setFont(large);
    }
    sorvan::gui::HardwareSettingsWindow w;
    QApplication::setFont(desktop);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect client = w.rect();
    for (QWidget* child : w.findChildren<QWidget*>()) {
      if (!child->isVisibleTo(&w)) continue;
      QVERIFY2(client.contains(inWindow(child, &w)), qPrintable(child->objectName()));
      const QFontMetrics metrics(child->font());
      if (auto* button = qobject_cast<QAbstractButton*>(child)) {
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
        QVERIFY2(metrics.height() <= button->height(), qPrintable(button->objectName()));
      } else if (auto* label = qobject_cast<QLabel*>(child)) {
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(label->objectName()));
      }
    }
    // The port rows do not overlap, and OK and Cancel stay below the group.
    QVERIFY(w.portButton(1)->geometry().bottom() < w.portButton(2)->y());
    // A button's geometry is in its parent's coordinates, so the last port row is compared with
    // the group's own height.
    QVERIFY(w.portButton(12)->geometry().bottom() < w.findChild<QGroupBox*>("portGroup")->height());
    QVERIFY(w.findChild<QPushButton*>("okButton")->y() >
            w.findChild<QGroupBox*>("portGroup")->geometry().bottom());
    // The port labels hold the module answers of a search.
    for (const char* answer : {"Update Boot v2 - No Appli", "Boot v2 - Appli v3.1"}) {
      // Both known module answers must fit in the answer label of port 12.
      const QFontMetrics metrics(w.portAnswerLabel(12)->font());
      QVERIFY(metrics.horizontalAdvance(answer) <= w.portAnswerLabel(12)->width());
    }
  }

  // With no port checked, OK posts one message and the window stays open. Return then acts as OK,
  // because OK is the default button. The single message shows that the second OK posted nothing.
  void okRefusesWithoutPortThenClosesWithOne() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    uncheckAll(w);
    QTest::mouseClick(w.findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(sink_.last(), std::string("The COM port is not specified !"));
    QVERIFY(w.isVisible());
    w.selectPort(5);
    QTest::keyClick(&w, Qt::Key_Return);  // OK is the default button
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.selectedPort(), 5);
    QCOMPARE(sink_.messages.size(), size_t(1));
  }

  // The state set before `show` (port 3, Yes on row 2) is the saved state. Every change made after
  // showing is undone by Cancel, including both rows of invert buttons.
  void cancelRestoresPortAndInvertRows() {
    sorvan::gui::HardwareSettingsWindow w;
    w.selectPort(3);
    invertButton(w, "Yes", 2)->setChecked(true);
    w.show();
    w.selectPort(5);
    invertButton(w, "Yes", 1)->setChecked(true);
    invertButton(w, "No", 2)->setChecked(true);
    QTest::mouseClick(w.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.selectedPort(), 3);
    QVERIFY(invertButton(w, "No", 1)->isChecked() && !invertButton(w, "Yes", 1)->isChecked());
    QVERIFY(invertButton(w, "Yes", 2)->isChecked() && !invertButton(w, "No", 2)->isChecked());

    // Escape presses Cancel.
    w.show();
    w.selectPort(9);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.selectedPort(), 3);
  }

  // The title-bar close is Cancel too: a search that unchecked every port leaves the choice
  // the window was opened with.
  void titleBarCloseActsAsCancel() {
    sorvan::gui::HardwareSettingsWindow w;
    w.selectPort(3);
    w.show();
    uncheckAll(w);
    // `close()` returns true once the window has closed. The result is Rejected and the port
    // checked at showing comes back. No message is posted, unlike OK with no port.
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QCOMPARE(w.selectedPort(), 3);
    QVERIFY(sink_.messages.empty());
  }

  // Nothing was checked when the window was shown, so Cancel has no saved port to restore and port
  // 6, chosen afterwards, stays.
  void cancelWithNoSavedPortKeepsTheChoice() {
    sorvan::gui::HardwareSettingsWindow w;
    uncheckAll(w);
    w.show();
    w.selectPort(6);
    QTest::mouseClick(w.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QCOMPARE(w.selectedPort(), 6);
  }

  // Only 1..12 are accepted. 0, 13 and -1 leave port 4 chosen, while 12, the upper bound, is
  // taken.
  void selectPortIgnoresNumbersOutsideTheRange() {
    sorvan::gui::HardwareSettingsWindow w;
    w.selectPort(4);
    for (int bad : {0, 13, -1}) {
      w.selectPort(bad);
      QCOMPARE(w.selectedPort(), 4);
    }
    w.selectPort(12);
    QCOMPARE(w.selectedPort(), 12);
  }

  // `portChanged` fires only on an actual change. Selecting 4 gives a count of 1, selecting 4
  // again leaves it at 1, and selecting 2 brings it to 2.
  void portChangedFollowsTheChoice() {
    sorvan::gui::HardwareSettingsWindow w;
    QSignalSpy spy(&w, &sorvan::gui::HardwareSettingsWindow::portChanged);
    w.selectPort(4);
    QCOMPARE(spy.count(), 1);
    w.selectPort(4);
    QCOMPARE(spy.count(), 1);
    w.selectPort(2);
    QCOMPARE(spy.count(), 2);
  }

  // A double-click on the version label posts the version text. A single click on the help label
  // posts the help. Only the help's fixed opening is compared exactly; the rest is checked for the
  // pieces it must contain and for the one phrase it must not contain. Two messages are expected
  // in all.
  void versionDoubleClickAndHelpText() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    QTest::mouseDClick(w.findChild<QLabel*>("versionLabel"), Qt::LeftButton);
    QCOMPARE(sink_.last(), std::string("Hardware module version : 18"));
    QTest::mouseClick(w.findChild<QLabel*>("autoFindHelpLabel"), Qt::LeftButton);
    // The usual help, then how COM ports stand for this computer's devices.
    const std::string help = sink_.last();
    const std::string start =
        " Help about Auto find:\n\n"
        " Click on \"Auto find button\" to find all connected Dovo modules.\n"
        " Test is made on each available COM port.\n"
        " If no module is connected, a 'No response' message is displayed.\n"
        " Boot version and Application version are displayed.\n\n"
        " Then click on COMx to test and select it. The LED on selected module will "
        "flash.\n\n";
    QCOMPARE(help.substr(0, start.size()), start);
    for (const std::string& part :
         {std::string("ttyUSB"), std::string("ttyS"), std::string("COM3=/dev/ttyUSB0"),
          std::string("SORVAN_PORTS"), sorvan::platform::shownPortsFilePath()}) {
      QVERIFY2(help.find(part) != std::string::npos, part.c_str());
    }
    QVERIFY(help.find("Configuration Panel") == std::string::npos);
    QCOMPARE(sink_.messages.size(), size_t(2));
  }

  // Clicking port 4, whose device path cannot be opened, writes the error into its answer label
  // rather than posting a message, and the port still ends up chosen.
  void portTestOfAPortThatCannotOpenShowsItAndChecksThePort() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    QTest::mouseClick(w.portButton(4), Qt::LeftButton);
    QCOMPARE(w.portAnswerLabel(4)->text(), QString("COM port error"));
    QCOMPARE(w.selectedPort(), 4);
    QVERIFY(sink_.messages.empty());
  }

  // The release is posted to the event queue before the press is sent. It therefore waits while
  // the test triggered by the press runs. The checks require that the port ends up chosen and that
  // its button is not left pressed down.
  void aReleaseThatArrivesDuringThePortTestStillChecksThePort() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A quick click: the release is already queued when the press starts the test.
    const QPoint centre = w.portButton(4)->rect().center();
    QCoreApplication::postEvent(
        w.portButton(4),
        new QMouseEvent(QEvent::MouseButtonRelease, centre, w.portButton(4)->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(w.portButton(4), Qt::LeftButton, {}, centre);
    QCOMPARE(w.portAnswerLabel(4)->text(), QString("COM port error"));
    QCOMPARE(w.selectedPort(), 4);
    QVERIFY(!w.portButton(4)->isDown());
  }

  // A declared port whose device is missing shows its path followed by "(not plugged in)".
  // Undeclared port 5 shows some text, but no path.
  void portButtonsShowTheirDevice() {
    sorvan::gui::HardwareSettingsWindow w;
    w.show();
    QCOMPARE(w.portButton(4)->toolTip(), QString("/nonexistent/sorvan-test-port (not plugged in)"));
    QVERIFY(!w.portButton(5)->toolTip().isEmpty());
    QVERIFY(!w.portButton(5)->toolTip().contains('/'));
  }

 private:
  sorvan::test::RecordingSink sink_;
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file. QTEST_MAIN
// creates the application and runs the private slots.
QTEST_MAIN(HardwareWindowTest)
#include "HardwareWindowTest.moc"
