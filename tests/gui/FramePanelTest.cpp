// The frame panel of the main window: the seven value lists, the baud labels, the parasite
// check boxes, the encoder's result controls, and frame records shown in and built from the
// panel (including records that cannot be read whole).

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QWheelEvent>
#include <QtTest>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/support/MainControls.h"
#include "gui/support/RecordingSink.h"

namespace {

// The micro sign appears in the timing messages and the advice text that the tests compare.
const QString kMicro = QString::fromUtf8("\u00B5");

// Shows `record` as the only catalogue entry, as a click on it would.
void showRecord(sorvan::gui::MainWindow& w, const std::string& record) {
  // The entry is selected before showFrameEntry runs, because that call reads the selected record.
  w.catalogue().setRecords({record});
  w.catalogue().selectIndex(0);
  w.showFrameEntry();
}

// The items carry leading blanks, so callers pass the full padded text; a text with no matching
// item gives -1.
int indexOf(const QComboBox* list, const char* text) {
  return list->findText(QString(text));
}

}  // namespace

class FramePanelTest : public QObject {
  Q_OBJECT

 private slots:
  // The sink is registered once for the whole test object, so messages land in sink_ and no
  // message box opens.
  void initTestCase() {
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
    sorvan::gui::setMessages(&sink_);
  }
  // Each test gets new windows and an empty sink, so checked boxes and list indexes set by one
  // test never reach the next.
  void init() {
    sink_.messages.clear();
    sorvan::gui::createWindows();
    w_ = sorvan::gui::mainWindow();
  }
  void cleanup() { sorvan::gui::destroyWindows(); }

  void sevenListsWithTheirItemsAndSelections() {
    struct Row {
      QComboBox* list;
      const char* name;
      int count;
      const char* first;
      const char* last;
      int selected;
    };
    // The counts follow from the steps: bit duration runs from 20.0 to 680.8 in steps of 0.2,
    // (680.8-20.0)/0.2+1 = 3305; settle runs 0.0 to 60.0 in steps of 0.1, giving 601; bounce runs
    // 1.0 to 99.4 in steps of 0.6, giving 165; glitch-during runs 1.0 to 154.0 in steps of 0.6,
    // giving 256. The first two lists start with no selection, the others at item 0.
    const Row rows[] = {
        {ui().bitDurationCombo, "bitDurationCombo", 3305, "   20.0", "  680.8", -1},
        {ui().settleTimeCombo, "settleTimeCombo", 601, "    0.0", "   60.0", -1},
        {ui().bounceCombo, "bounceCombo", 165, "  1.0", " 99.4", 0},
        {ui().jitterCombo, "jitterCombo", 100, "  0.0", " 99.0", 0},
        {ui().glitchBitCombo, "glitchBitCombo", 600, "    0", "  599", 0},
        {ui().glitchAfterCombo, "glitchAfterCombo", 256, "  6.0", "261.0", 0},
        {ui().glitchDuringCombo, "glitchDuringCombo", 256, "  1.0", "154.0", 0},
    };
    for (const Row& r : rows) {
      QCOMPARE(r.list->objectName(), QString(r.name));
      QCOMPARE(r.list->count(), r.count);
      QCOMPARE(r.list->itemText(0), QString(r.first));
      QCOMPARE(r.list->itemText(r.count - 1), QString(r.last));
      QCOMPARE(r.list->currentIndex(), r.selected);
      QVERIFY2(!r.list->isEditable(), r.name);
    }
    // The second items confirm the steps: 20.0+0.2 = 20.2, and item 5 of settle is 5×0.1 = 0.5.
    QCOMPARE(ui().bitDurationCombo->itemText(1), QString("   20.2"));
    QCOMPARE(ui().settleTimeCombo->itemText(5), QString("    0.5"));
  }

  void baudLabelsFollowTheBitDurationOnly() {
    const struct {
      const char* item;
      const char* nrz;
      const char* manchester;
    } rows[] = {{"   20.0", "50000.00 bds", "25000.00 bds"},
                {"   52.0", "19230.77 bds", "9615.38 bds"},
                {"  128.0", "7812.50 bds", "3906.25 bds"}};
    for (const auto& r : rows) {
      ui().bitDurationCombo->setCurrentIndex(indexOf(ui().bitDurationCombo, r.item));
      QCOMPARE(ui().nrzRateLabel->text(), QString(r.nrz));
      QCOMPARE(ui().manchesterRateLabel->text(), QString(r.manchester));
    }
    // Another list's change recomputes from bitDurationCombo alone.
    ui().nrzRateLabel->clear();
    ui().jitterCombo->setCurrentIndex(7);
    QCOMPARE(ui().nrzRateLabel->text(), QString("7812.50 bds"));
  }

  void parasiteBoxesActOnlyWhileEnabled() {
    // Browse mode: the boxes are disabled; checking one leaves its list alone.
    w_->applyEditMode(sorvan::catalogue::EditMode::Browse);
    ui().bounceCheck->setChecked(true);
    w_->framePanel().followParasiteBoxes();
    QVERIFY(!ui().bounceCombo->isEnabled());

    // The bounce box checked while browsing takes effect once edit mode enables the boxes, so
    // bounceCombo opens with the Base colour.
    w_->applyEditMode(sorvan::catalogue::EditMode::FrameEdit);
    const QColor window = QApplication::palette().color(QPalette::Base);
    // An open list is painted in the Base colour and a closed one in the Button colour, so the
    // colour tells the two states apart.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QVERIFY(ui().bounceCombo->isEnabled());
    QCOMPARE(ui().bounceCombo->palette().color(QPalette::Base), window);
    QVERIFY(!ui().jitterCombo->isEnabled());
    QCOMPARE(ui().jitterCombo->palette().color(QPalette::Base), face);

    // One glitch box drives three lists at once, and a second click closes all three again.
    ui().glitchCheck->click();
    for (QComboBox* list : {ui().glitchBitCombo, ui().glitchAfterCombo, ui().glitchDuringCombo}) {
      QVERIFY(list->isEnabled());
      QCOMPARE(list->palette().color(QPalette::Base), window);
    }
    ui().glitchCheck->click();
    for (QComboBox* list : {ui().glitchBitCombo, ui().glitchAfterCombo, ui().glitchDuringCombo}) {
      QVERIFY(!list->isEnabled());
      QCOMPARE(list->palette().color(QPalette::Base), face);
    }
    ui().jitterCheck->click();
    QVERIFY(ui().jitterCombo->isEnabled());
  }

  void encodeFillsTheResultControls() {
    ui().bitDurationCombo->setCurrentIndex(0);
    // Item 0 is 20.0 µs; settle item 100 is 10.0 ms.
    ui().settleTimeCombo->setCurrentIndex(100);
    ui().contentEdit->setText("N12(A2h) M3(000101b)");
    QVERIFY(w_->framePanel().encodeFrame());
    // 12 bits from N12(A2h), 000010100010, followed by 6 bits from M3, giving 18 bits.
    QCOMPARE(ui().bitStringEdit->text(), QString("000010100010011001"));
    // 600 is the frame's bit limit.
    QCOMPARE(ui().usedBitsLabel->text(), QString("18 of 600"));
    // 18 bits × 20.0 µs = 360 µs, shown as 0.4ms; 10.0 ms + 0.36 ms = 10.36, shown as 10.4 ms.
    QCOMPARE(ui().durationLabel->text(), QString("18 bits = 0.4ms   (+ Settle time = 10.4 ms)"));
    // The 18 bits are padded on the right with zeros to 24: 0000 1010 0010 0110 0100 0000 =
    // 0A2640.
    QCOMPARE(w_->framePanel().lastEncodedHex(), std::string("0A2640"));
    QCOMPARE(w_->framePanel().lastEncodedBits(), 18);
    QVERIFY(sink_.messages.empty());
  }

  void settleWithoutSelectionCountsAsZero() {
    ui().bitDurationCombo->setCurrentIndex(0);
    // A fresh settle list has no selection.
    QCOMPARE(ui().settleTimeCombo->currentIndex(), -1);
    ui().contentEdit->setText("N12(A2h)");
    QVERIFY(w_->framePanel().encodeFrame());
    // With no settle selected there is no settle suffix: 12 × 20.0 µs = 240 µs, shown as 0.2ms.
    QCOMPARE(ui().durationLabel->text(), QString("12 bits = 0.2ms"));
    // Stored as settle 0.0 ms: no settle flag, settle word 0101.
    QVERIFY(QString::fromStdString(w_->framePanel().buildFrameRecord()).contains("!4!0E020101"));
  }

  void encoderErrorsKeepThePreviousResults() {
    ui().bitDurationCombo->setCurrentIndex(0);
    ui().contentEdit->setText("N8(ABh)");
    QVERIFY(w_->framePanel().encodeFrame());

    ui().contentEdit->setText("N8(12H)");
    // Upper-case H is not a basis, so the encode fails.
    QVERIFY(!w_->framePanel().encodeFrame());
    QCOMPARE(sink_.last(), std::string("Basis missing (b, d or h)"));
    // After an error only the bit string is cleared; the bit count, the duration and the last hex
    // stay from the last frame that encoded.
    QCOMPARE(ui().bitStringEdit->text(), QString());
    QCOMPARE(ui().usedBitsLabel->text(), QString("8 of 600"));
    QCOMPARE(ui().durationLabel->text(), QString("8 bits = 0.2ms"));
    QCOMPARE(w_->framePanel().lastEncodedHex(), std::string("AB"));

    // Too long: the true count is shown, the duration is not.
    ui().contentEdit->setText("R601(1b)");
    // 601 bits is one more than the 600-bit limit.
    QVERIFY(!w_->framePanel().encodeFrame());
    QCOMPARE(sink_.last(), std::string("Frame too long"));
    QCOMPARE(ui().usedBitsLabel->text(), QString("601 of 600"));
    QCOMPARE(ui().durationLabel->text(), QString("8 bits = 0.2ms"));

    // What the language leaves uncaught is a message too, never an escaping error.
    sink_.messages.clear();
    // These unfinished or malformed contents must each give one message and a cleared bit string,
    // so three messages are counted.
    for (const char* content : {"N8(12", "Nx(1b)", "N8(zzd)"}) {
      ui().contentEdit->setText(content);
      QVERIFY2(!w_->framePanel().encodeFrame(), content);
      QCOMPARE(ui().bitStringEdit->text(), QString());
    }
    QCOMPARE(sink_.messages.size(), std::size_t{3});
  }

  void aSavedFrameReadsBackIntoThePanel() {
    w_->applyEditMode(sorvan::catalogue::EditMode::FrameEdit);
    ui().nameEdit->setText("Door");
    ui().contentEdit->setText("N12(A2h)");
    // Index 160 is 20.0 + 160×0.2 = 52.0 µs; settle index 100 is 10.0 ms.
    ui().bitDurationCombo->setCurrentIndex(160);  // 52.0 us
    ui().settleTimeCombo->setCurrentIndex(100);
    ui().fskRadio->setChecked(true);
    ui().bounceCheck->setChecked(false);
    ui().jitterCheck->setChecked(true);
    ui().jitterCombo->setCurrentIndex(3);
    ui().glitchCheck->setChecked(true);
    ui().glitchBitCombo->setCurrentIndex(9);
    ui().glitchAfterCombo->setCurrentIndex(0);
    ui().glitchDuringCombo->setCurrentIndex(0);
    QVERIFY(w_->framePanel().encodeFrame());
    const std::string record = w_->framePanel().buildFrameRecord();
    // Checked parasites show an upper-case letter (J, G) and the unchecked bounce stays lower-case
    // b; each letter is followed by its list index in hex, jitter 3 as 0003 and glitch bit 9 as
    // 0009. Field 3 holds the bit-duration index 160.
    QVERIFY(record.starts_with("T:Door!1!N12(A2h)!2!b0000J0003G000900000000!3!160!4!0E0D2811"));
    QVERIFY(record.ends_with("!5!"));

    // A panel showing something else gets everything back from the record.
    ui().askRadio->setChecked(true);
    ui().jitterCheck->setChecked(false);
    ui().glitchCheck->setChecked(false);
    ui().settleTimeCombo->setCurrentIndex(0);
    ui().bitDurationCombo->setCurrentIndex(0);
    showRecord(*w_, record);
    QVERIFY(sink_.messages.empty());
    // The window is never shown, so visibility is checked relative to it with isVisibleTo.
    QVERIFY(ui().framePanel->isVisibleTo(w_) && !ui().scriptPanel->isVisibleTo(w_));
    QCOMPARE(ui().nameEdit->text(), QString("Door"));
    QCOMPARE(ui().bitDurationCombo->currentIndex(), 160);
    QCOMPARE(ui().nrzRateLabel->text(), QString("19230.77 bds"));
    QVERIFY(ui().fskRadio->isChecked() && !ui().askRadio->isChecked());
    QVERIFY(ui().jitterCheck->isChecked() && ui().glitchCheck->isChecked());
    QCOMPARE(ui().jitterCombo->currentIndex(), 3);
    QCOMPARE(ui().glitchBitCombo->currentIndex(), 9);
    QCOMPARE(ui().settleTimeCombo->currentIndex(), 100);
    // The boxes were enabled, so their handlers opened the lists they drive.
    QVERIFY(ui().jitterCombo->isEnabled() && ui().glitchBitCombo->isEnabled());
    // Bounce is unchecked in the record, so its list stays disabled.
    QVERIFY(!ui().bounceCombo->isEnabled());
  }

  void aNeverSavedFrameKeepsModulationParasitesAndSettle() {
    ui().fskRadio->setChecked(true);
    ui().bounceCheck->setChecked(true);
    ui().bounceCombo->setCurrentIndex(4);
    ui().settleTimeCombo->setCurrentIndex(12);
    ui().bitDurationCombo->setCurrentIndex(50);
    // The new-frame record resets the name, the content and the bit index, but leaves modulation,
    // parasites and settle as they were.
    showRecord(*w_, std::string(sorvan::catalogue::kNewFrameRecord));
    QVERIFY(sink_.messages.empty());
    QCOMPARE(ui().nameEdit->text(), QString("NewFrame"));
    QCOMPARE(ui().contentEdit->text(), QString());
    QCOMPARE(ui().bitDurationCombo->currentIndex(), 0);
    QVERIFY(ui().fskRadio->isChecked() && ui().bounceCheck->isChecked());
    QCOMPARE(ui().bounceCombo->currentIndex(), 4);
    QCOMPARE(ui().settleTimeCombo->currentIndex(), 12);
  }

  void modulationButtonsAreSetOneByOne() {
    ui().askRadio->setChecked(true);
    // With neither modulation set, both buttons end unchecked, because the buttons are set one at
    // a time and not as an exclusive pair.
    showRecord(*w_, "T:X!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!0E000101!5!");
    QVERIFY(!ui().askRadio->isChecked() && !ui().fskRadio->isChecked());
    QCOMPARE(ui().settleTimeCombo->currentIndex(), 0);
    // Both bits: FSK is set first, then ASK takes the pair's one check.
    showRecord(*w_, "T:X!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!0E030101!5!");
    QVERIFY(ui().askRadio->isChecked() && !ui().fskRadio->isChecked());
  }

  void malformedRecordsAreReportedAndKeepWhatWasShownBefore_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("name");     // nameEdit afterwards
    QTest::addColumn<int>("bitIndex");     // bitDurationCombo afterwards
    QTest::addColumn<bool>("bounce");      // bounceCheck afterwards (it was unchecked)
    QTest::addColumn<int>("settleIndex");  // settleTimeCombo afterwards (it was 7)
    // Before each row the panel shows name "Before", bit index 5, settle index 7.
    QTest::newRow("empty") << ""
                           << "Before" << 5 << false << 7;
    // The name field is read before field 3 fails, so "A" is shown while the bit index stays at 5.
    QTest::newRow("field 3 not a number") << "T:A!1!N8(1b)!2!!3!x!4!?!5!"
                                          << "A" << 5 << false << 7;
    // 4000 is past the 3305 items, so the bit list ends with no selection.
    QTest::newRow("field 3 outside the list") << "T:A!1!!2!!3!4000!4!?!5!"
                                              << "A" << -1 << false << 7;
    // Field 3 is applied as index 2 before the empty field 4 stops reading.
    QTest::newRow("field 4 empty") << "T:A!1!!2!!3!2!4!!5!"
                                   << "A" << 2 << false << 7;
    QTest::newRow("field 4 short") << "T:A!1!!2!B0001!3!2!4!0E!5!"
                                   << "A" << 2 << false << 7;
    // "B0001" checks bounce before the parasite field runs short, so the box ends checked.
    QTest::newRow("parasites short") << "T:A!1!!2!B0001!3!2!4!0E120101!5!"
                                     << "A" << 2 << true << 7;
    // FF is 255, past the 165 bounce items; in this row the settle list ends at item 0.
    QTest::newRow("parasite index outside its list")
        << "T:A!1!!2!B00FFj0000g000000000000!3!2!4!0E120101!5!"
        << "A" << 2 << true << 0;
    QTest::newRow("parasite index not hex") << "T:A!1!!2!BZZZZj0000g000000000000!3!2!4!0E120101!5!"
                                            << "A" << 2 << true << 7;
  }
  void malformedRecordsAreReportedAndKeepWhatWasShownBefore() {
    QFETCH(QString, record);
    QFETCH(QString, name);
    QFETCH(int, bitIndex);
    QFETCH(bool, bounce);
    QFETCH(int, settleIndex);
    ui().nameEdit->setText("Before");
    ui().bitDurationCombo->setCurrentIndex(5);
    ui().settleTimeCombo->setCurrentIndex(7);
    ui().bounceCheck->setChecked(false);
    showRecord(*w_, sorvan::gui::fromQt(record));
    QCOMPARE(sink_.messages.size(), std::size_t{1});
    QCOMPARE(ui().nameEdit->text(), name);
    QCOMPARE(ui().bitDurationCombo->currentIndex(), bitIndex);
    QCOMPARE(ui().bounceCheck->isChecked(), bounce);
    QCOMPARE(ui().settleTimeCombo->currentIndex(), settleIndex);
    // A malformed record stays in the catalogue unchanged; only its display fails, with one
    // message.
    QCOMPARE(w_->catalogue().records(), std::vector<std::string>{sorvan::gui::fromQt(record)});
  }

  // The items keep their leading blanks; typing a value reaches its item all the same, in
  // the closed list as in the open one.
  void typedValuesSelectTheirItem() {
    showFocusable();
    w_->applyEditMode(sorvan::catalogue::EditMode::FrameEdit);
    QComboBox* bit = ui().bitDurationCombo;
    bit->setFocus();
    // The typed "420" reaches "  420.0" despite its leading blanks, and the rate follows: 1e6/420
    // = 2380.95.
    QTest::keyClicks(bit, "420");
    QCOMPARE(bit->currentText(), QString("  420.0"));
    QCOMPARE(ui().nrzRateLabel->text(), QString("2380.95 bds"));
    // Waiting longer than the keyboard search interval starts a new search instead of extending
    // "420".
    QTest::qWait(QApplication::keyboardInputInterval() + 100);  // a new value
    QTest::keyClicks(bit, "52.0");
    QCOMPARE(bit->currentIndex(), 160);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // "20." reaches "   20.0", and the final "1" matches nothing, so that item stays.
    QTest::keyClicks(bit, "20.1");  // no such item: the last item reached stays
    QCOMPARE(bit->currentText(), QString("   20.0"));

    QComboBox* settle = ui().settleTimeCombo;
    settle->setFocus();
    QTest::keyClicks(settle, "60");
    QCOMPARE(settle->currentText(), QString("   60.0"));

    // In the open list the search runs in the popup view, and Return accepts the row it reached.
    settle->showPopup();
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(settle->view(), "0.5");
    QCOMPARE(settle->view()->currentIndex().row(), 5);
    QTest::keyClick(settle->view(), Qt::Key_Return);
    QCOMPARE(settle->currentIndex(), 5);
    QCOMPARE(settle->itemText(5), QString("    0.5"));  // the item texts stay as they are
  }

  void theWheelChangesOnlyAFocusedList() {
    showFocusable();
    w_->applyEditMode(sorvan::catalogue::EditMode::FrameEdit);
    QComboBox* settle = ui().settleTimeCombo;
    settle->setCurrentIndex(10);
    ui().nameEdit->setFocus();
    // The list is not focused, so the event is not accepted and focus stays on the name field.
    QVERIFY(!wheelDown(settle));  // passed on to the panel
    QCOMPARE(settle->currentIndex(), 10);
    QVERIFY(ui().nameEdit->hasFocus());

    settle->setFocus();
    wheelDown(settle);
    // Once focused, one notch down moves from item 10 to 11.
    QCOMPARE(settle->currentIndex(), 11);
  }

  // While the frame is edited the results follow each key and each list, without a message
  // box; a refusal stands in the result line, in red.
  void resultsFollowTheEditAsTyped() {
    showFocusable();
    w_->applyEditMode(sorvan::catalogue::EditMode::FrameEdit);
    ui().bitDurationCombo->setCurrentIndex(0);
    ui().contentEdit->setFocus();
    // Each key re-encodes; the partial contents typed on the way are refused in the result line
    // and open no message box.
    QTest::keyClicks(ui().contentEdit, "N8(1b)");
    QCOMPARE(ui().bitStringEdit->text(), QString("00000001"));
    QCOMPARE(ui().usedBitsLabel->text(), QString("8 of 600"));
    QCOMPARE(ui().durationLabel->text(), QString("8 bits = 0.2ms"));
    QCOMPARE(resultInk(), QApplication::palette().color(QPalette::Text));

    ui().settleTimeCombo->setCurrentIndex(100);
    // 8 × 20.0 µs = 160 µs, shown as 0.2ms; 10.0 + 0.16 = 10.16, shown as 10.2 ms.
    QCOMPARE(ui().durationLabel->text(), QString("8 bits = 0.2ms   (+ Settle time = 10.2 ms)"));
    ui().bitDurationCombo->setCurrentIndex(160);
    // At 52.0 µs, 8 × 52 = 416 µs, shown as 0.4ms, and 10.416 is shown as 10.4 ms.
    QCOMPARE(ui().durationLabel->text(), QString("8 bits = 0.4ms   (+ Settle time = 10.4 ms)"));

    // "N4(1H)" is appended to N8(1b); upper-case H is refused, and the error text fills the bit
    // string in red.
    QTest::keyClicks(ui().contentEdit, "N4(1H)");
    QCOMPARE(ui().bitStringEdit->text(), QString("Basis missing (b, d or h)"));
    QCOMPARE(resultInk(), QColor(Qt::red));
    QCOMPARE(ui().usedBitsLabel->text(), QString("8 of 600"));  // the last frame that encoded
    QTest::keyClick(ui().contentEdit, Qt::Key_Backspace);
    QTest::keyClick(ui().contentEdit, Qt::Key_Backspace);
    // Two backspaces remove "H)", and "h)" completes N8(1b)N4(1h): 8 + 4 = 12 bits.
    QTest::keyClicks(ui().contentEdit, "h)");
    QCOMPARE(ui().bitStringEdit->text(), QString("000000010001"));
    QCOMPARE(resultInk(), QApplication::palette().color(QPalette::Text));

    // Parameters the record builder refuses: the timing refusal, its advice as tooltip.
    ui().bitDurationCombo->setCurrentIndex(0);
    ui().bounceCheck->click();
    // Bounce item 5 is 1.0 + 5×0.6 = 4.0 µs, which at 20.0 µs is refused; the advice names 29.6
    // µs.
    ui().bounceCombo->setCurrentIndex(5);
    QCOMPARE(ui().bitStringEdit->text(),
             "Time after glitch must be > 13" + kMicro + "s and < 260" + kMicro + "s");
    QCOMPARE(resultInk(), QColor(Qt::red));
    QVERIFY(ui().bitStringEdit->toolTip().contains("the shortest that fits is 29.6" + kMicro));
    // The bit count still shows the 12 bits that encoded, although the record is refused.
    QCOMPARE(ui().usedBitsLabel->text(), QString("12 of 600"));
    ui().bounceCheck->click();
    QCOMPARE(ui().bitStringEdit->text(), QString("000000010001"));
    QVERIFY(ui().bitStringEdit->toolTip().isEmpty());
    QVERIFY(sink_.messages.empty());

    // Out of the edit, the panel changes nothing by itself.
    w_->applyEditMode(sorvan::catalogue::EditMode::Browse);
    ui().settleTimeCombo->setCurrentIndex(0);
    // Out of edit mode the settle change is not followed, so the label still shows the 10.0 ms
    // settle: 12 × 20 µs = 0.24 ms, and 10.24 is shown as 10.2 ms.
    QCOMPARE(ui().durationLabel->text(), QString("12 bits = 0.2ms   (+ Settle time = 10.2 ms)"));
  }

  void timingRefusalBuildsNoRecord() {
    ui().bitDurationCombo->setCurrentIndex(0);
    ui().bounceCheck->setChecked(true);
    ui().bounceCombo->setCurrentIndex(1);  // 1.6 us of bounce leaves R = -4 at 20.0 us
    ui().contentEdit->setText("N8(1b)");
    QVERIFY(w_->framePanel().encodeFrame());
    // An empty record means the builder refused; the refusal goes to the sink even though the
    // encode succeeded.
    QCOMPARE(w_->framePanel().buildFrameRecord(), std::string());
    // The refusal keeps its words and says what to change on a second line.
    QCOMPARE(sorvan::gui::toQt(sink_.last()),
             "Time after glitch must be > 13" + kMicro + "s and < 260" + kMicro +
                 "s\nThe bit duration (20.0" + kMicro + "s) is too short with bounce 1.6" + kMicro +
                 "s; the shortest that fits is 20.8" + kMicro + "s.");
  }

 private:
  // A fresh MainControls is built on each call and looks up the controls of the current window.
  sorvan::test::MainControls ui() const { return sorvan::test::MainControls(*w_); }

  // Keys and focus need the window shown and active.
  void showFocusable() {
    w_->show();
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_));
  }

  // One notch of the wheel over `list`; true when the list took the event.
  static bool wheelDown(QComboBox* list) {
    // The event sits at the list's centre; an angle delta of -120 is one notch down.
    const QPointF centre = QRectF(list->rect()).center();
    QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    // isAccepted tells whether the list consumed the event or passed it on.
    return wheel.isAccepted();
  }

  // The text colour of the bit string edit shows whether the result line holds a refusal.
  QColor resultInk() const { return ui().bitStringEdit->palette().color(QPalette::Text); }

  sorvan::test::RecordingSink sink_;
  // Points into the windows created in init and destroyed in cleanup; the test never deletes it.
  sorvan::gui::MainWindow* w_ = nullptr;
};

QTEST_MAIN(FramePanelTest)
#include "FramePanelTest.moc"
