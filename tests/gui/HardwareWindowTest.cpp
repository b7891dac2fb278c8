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
#include "gui/module/TfrmHardware.h"
#include "gui/support/RecordingSink.h"

namespace {

void uncheckAll(TfrmHardware& w) {
  for (int port = 1; port <= TfrmHardware::kPortCount; ++port) {
    w.chkCOM[port]->setAutoExclusive(false);
    w.chkCOM[port]->setChecked(false);
    w.chkCOM[port]->setAutoExclusive(true);
  }
}

QRect inWindow(const QWidget* w, const QWidget* window) {
  return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

}  // namespace

class HardwareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Only COM4 is mapped, to a device that does not exist.
    qputenv("SORVAN_PORTS", "COM4=/nonexistent/sorvan-test-port");
    sorvan::gui::setMessages(&sink_);
  }
  void init() { sink_.messages.clear(); }

  void createdWithCom1CheckedAndHiddenGroupsHidden() {
    TfrmHardware w;
    QCOMPARE(w.objectName(), QString("frmHardware"));
    QCOMPARE(w.windowTitle(), QString("Hardware settings"));
    QCOMPARE(w.SelectedPort(), 1);
    for (int port = 1; port <= 12; ++port) {
      auto* button = w.findChild<QRadioButton*>(QString("chkCOM%1").arg(port));
      QVERIFY(button != nullptr);
      QCOMPARE(button->text(), QString("COM%1").arg(port));
      QCOMPARE(button->property("Tag").toInt(), port - 1);
      QCOMPARE(w.findChild<QLabel*>(QString("lblCOM%1").arg(port))->text(), QString("-"));
    }
    for (int row = 1; row <= 4; ++row) {
      QVERIFY(w.findChild<QRadioButton*>(QString("chkCha%1No").arg(row))->isChecked());
      QVERIFY(!w.findChild<QRadioButton*>(QString("chkCha%1Yes").arg(row))->isChecked());
    }
    QVERIFY(w.findChild<QRadioButton*>("chkRising")->isChecked());
    QVERIFY(!w.grbInvert->isVisibleTo(&w));
    QVERIFY(!w.grbEdge->isVisibleTo(&w));
    QVERIFY(w.butOK->isDefault());
  }

  void showingSetsHeight272AndEnablesEveryPort() {
    TfrmHardware w;
    w.chkCOM[7]->setEnabled(false);  // as a previous search may leave it
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.height(), 272);
    QVERIFY(w.width() >= 196);
    for (int port = 1; port <= 12; ++port) QVERIFY(w.chkCOM[port]->isEnabled());
    // OK and Cancel follow the bottom edge, below the group.
    QVERIFY(w.butOK->geometry().bottom() < w.height());
    QVERIFY(w.butOK->y() >= w.grbCom->geometry().bottom());
    QCOMPARE(w.butCancel->y(), w.butOK->y());
  }

  void nothingIsClipped_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("desktop font") << 0;
    QTest::newRow("large font") << 18;
  }

  void nothingIsClipped() {
    QFETCH(int, pixelSize);
    const QFont desktop = QApplication::font();
    if (pixelSize > 0) {
      QFont large = desktop;
      large.setPixelSize(pixelSize);
      QApplication::setFont(large);
    }
    TfrmHardware w;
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
    QVERIFY(w.chkCOM[1]->geometry().bottom() < w.chkCOM[2]->y());
    QVERIFY(w.chkCOM[12]->geometry().bottom() < w.grbCom->height());
    QVERIFY(w.butOK->y() > w.grbCom->geometry().bottom());
    // The port labels hold the module answers of a search.
    for (const char* answer : {"Update Boot v2 - No Appli", "Boot v2 - Appli v3.1"}) {
      const QFontMetrics metrics(w.lblCOM[12]->font());
      QVERIFY(metrics.horizontalAdvance(answer) <= w.lblCOM[12]->width());
    }
  }

  void okRefusesWithoutPortThenClosesWithOne() {
    TfrmHardware w;
    w.show();
    uncheckAll(w);
    QTest::mouseClick(w.butOK, Qt::LeftButton);
    QCOMPARE(sink_.last(), std::string("The COM port is not specified !"));
    QVERIFY(w.isVisible());
    w.SelectPort(5);
    QTest::keyClick(&w, Qt::Key_Return);  // OK is the default button
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.SelectedPort(), 5);
    QCOMPARE(sink_.messages.size(), size_t(1));
  }

  void cancelRestoresPortAndInvertRows() {
    TfrmHardware w;
    w.SelectPort(3);
    w.chkChaYes[2]->setChecked(true);
    w.show();
    w.SelectPort(5);
    w.chkChaYes[1]->setChecked(true);
    w.chkChaNo[2]->setChecked(true);
    QTest::mouseClick(w.butCancel, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.SelectedPort(), 3);
    QVERIFY(w.chkChaNo[1]->isChecked() && !w.chkChaYes[1]->isChecked());
    QVERIFY(w.chkChaYes[2]->isChecked() && !w.chkChaNo[2]->isChecked());

    // Escape presses Cancel.
    w.show();
    w.SelectPort(9);
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.SelectedPort(), 3);
  }

  void cancelWithNoSavedPortKeepsTheChoice() {
    TfrmHardware w;
    uncheckAll(w);
    w.show();
    w.SelectPort(6);
    QTest::mouseClick(w.butCancel, Qt::LeftButton);
    QCOMPARE(w.SelectedPort(), 6);
  }

  void selectPortIgnoresNumbersOutsideTheRange() {
    TfrmHardware w;
    w.SelectPort(4);
    for (int bad : {0, 13, -1}) {
      w.SelectPort(bad);
      QCOMPARE(w.SelectedPort(), 4);
    }
    w.SelectPort(12);
    QCOMPARE(w.SelectedPort(), 12);
  }

  void portChangedFollowsTheChoice() {
    TfrmHardware w;
    QSignalSpy spy(&w, &TfrmHardware::portChanged);
    w.SelectPort(4);
    QCOMPARE(spy.count(), 1);
    w.SelectPort(4);
    QCOMPARE(spy.count(), 1);
    w.SelectPort(2);
    QCOMPARE(spy.count(), 2);
  }

  void versionDoubleClickAndHelpText() {
    TfrmHardware w;
    w.show();
    QTest::mouseDClick(w.lblVersion, Qt::LeftButton);
    QCOMPARE(sink_.last(), std::string("Hardware module version : 18"));
    QTest::mouseClick(w.lblAide, Qt::LeftButton);
    QCOMPARE(
        sink_.last(),
        std::string(" Help about Auto find:\n\n"
                    " Click on \"Auto find button\" to find all connected Dovo modules.\n"
                    " Test is made on each available COM port.\n"
                    " If no module is connected, a 'No response' message is displayed.\n"
                    " Boot version and Application version are displayed.\n\n"
                    " Then click on COMx to test and select it. The LED on selected module will "
                    "flash.\n\n"
                    " Note: if the COM port exceeds COM12, you can change manually it in the "
                    "Configuration Panel, \n"
                    " on System tab (you must have administrator privilege).\n\n"));
    QCOMPARE(sink_.messages.size(), size_t(2));
  }

  void portTestOfAPortThatCannotOpenShowsItAndChecksThePort() {
    TfrmHardware w;
    w.show();
    QTest::mouseClick(w.chkCOM[4], Qt::LeftButton);
    QCOMPARE(w.lblCOM[4]->text(), QString("COM port error"));
    QCOMPARE(w.SelectedPort(), 4);
    QVERIFY(sink_.messages.empty());
  }

  void aReleaseThatArrivesDuringThePortTestStillChecksThePort() {
    TfrmHardware w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A quick click: the release is already queued when the press starts the test.
    const QPoint centre = w.chkCOM[4]->rect().center();
    QCoreApplication::postEvent(
        w.chkCOM[4],
        new QMouseEvent(QEvent::MouseButtonRelease, centre, w.chkCOM[4]->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QTest::mousePress(w.chkCOM[4], Qt::LeftButton, {}, centre);
    QCOMPARE(w.lblCOM[4]->text(), QString("COM port error"));
    QCOMPARE(w.SelectedPort(), 4);
    QVERIFY(!w.chkCOM[4]->isDown());
  }

  void portButtonsShowTheirDevice() {
    TfrmHardware w;
    w.show();
    QCOMPARE(w.chkCOM[4]->toolTip(), QString("/nonexistent/sorvan-test-port"));
    QVERIFY(!w.chkCOM[5]->toolTip().isEmpty());
    QVERIFY(!w.chkCOM[5]->toolTip().contains('/'));
  }

 private:
  sorvan::test::RecordingSink sink_;
};

QTEST_MAIN(HardwareWindowTest)
#include "HardwareWindowTest.moc"
