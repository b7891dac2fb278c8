// The frame panel of the main window: the seven value lists, the baud labels, the parasite
// check boxes, the encoder's result controls, and frame records shown in and built from the
// panel (including records that cannot be read whole).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CreateWindows.h"
#include "gui/main/TfrmMain.h"
#include "gui/support/RecordingSink.h"
#include "gui/windows/Windows.h"

namespace {

const QString kMicro = QString::fromUtf8("\u00B5");

// Shows `record` as the only catalogue entry, as a click on it would.
void showRecord(TfrmMain& w, const std::string& record) {
  w.setCatalogue({record});
  w.selectIndex(0);
  w.ShowFrameEntry();
}

int indexOf(const QComboBox* list, const char* text) {
  return list->findText(QString(text));
}

}  // namespace

class FramePanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
    sorvan::gui::setMessages(&sink_);
  }
  void init() {
    sink_.messages.clear();
    sorvan::gui::createWindows();
    w_ = frmMain;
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
    const Row rows[] = {
        {w_->cboBit, "cboBit", 3305, "   20.0", "  680.8", -1},
        {w_->cboSettle, "cboSettle", 601, "    0.0", "   60.0", -1},
        {w_->cboBounce, "cboBounce", 165, "  1.0", " 99.4", 0},
        {w_->cboJitter, "cboJitter", 100, "  0.0", " 99.0", 0},
        {w_->cboGBitNumber, "cboGBitNumber", 600, "    0", "  599", 0},
        {w_->cboGlitchAvant, "cboGlitchAvant", 256, "  6.0", "261.0", 0},
        {w_->cboGlitchPendant, "cboGlitchPendant", 256, "  1.0", "154.0", 0},
    };
    for (const Row& r : rows) {
      QCOMPARE(r.list->objectName(), QString(r.name));
      QCOMPARE(r.list->count(), r.count);
      QCOMPARE(r.list->itemText(0), QString(r.first));
      QCOMPARE(r.list->itemText(r.count - 1), QString(r.last));
      QCOMPARE(r.list->currentIndex(), r.selected);
      QVERIFY2(!r.list->isEditable(), r.name);
    }
    QCOMPARE(w_->cboBit->itemText(1), QString("   20.2"));
    QCOMPARE(w_->cboSettle->itemText(5), QString("    0.5"));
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
      w_->cboBit->setCurrentIndex(indexOf(w_->cboBit, r.item));
      QCOMPARE(w_->lblBaudRate->text(), QString(r.nrz));
      QCOMPARE(w_->lblManchester->text(), QString(r.manchester));
    }
    // Another list's change recomputes from cboBit alone.
    w_->lblBaudRate->clear();
    w_->cboJitter->setCurrentIndex(7);
    QCOMPARE(w_->lblBaudRate->text(), QString("7812.50 bds"));
  }

  void parasiteBoxesActOnlyWhileEnabled() {
    // Browse mode: the boxes are disabled; checking one leaves its list alone.
    w_->LeaveFrameEdit();
    w_->chkBounce->setChecked(true);
    w_->chkBounceClick();
    QVERIFY(!w_->cboBounce->isEnabled());

    w_->EnterFrameEdit();
    const QColor window = QApplication::palette().color(QPalette::Base);
    const QColor face = QApplication::palette().color(QPalette::Button);
    QVERIFY(w_->cboBounce->isEnabled());
    QCOMPARE(w_->cboBounce->palette().color(QPalette::Base), window);
    QVERIFY(!w_->cboJitter->isEnabled());
    QCOMPARE(w_->cboJitter->palette().color(QPalette::Base), face);

    w_->chkGlitch->click();
    for (QComboBox* list : {w_->cboGBitNumber, w_->cboGlitchAvant, w_->cboGlitchPendant}) {
      QVERIFY(list->isEnabled());
      QCOMPARE(list->palette().color(QPalette::Base), window);
    }
    w_->chkGlitch->click();
    for (QComboBox* list : {w_->cboGBitNumber, w_->cboGlitchAvant, w_->cboGlitchPendant}) {
      QVERIFY(!list->isEnabled());
      QCOMPARE(list->palette().color(QPalette::Base), face);
    }
    w_->chkJitter->click();
    QVERIFY(w_->cboJitter->isEnabled());
  }

  void encodeFillsTheResultControls() {
    w_->cboBit->setCurrentIndex(0);
    w_->cboSettle->setCurrentIndex(100);
    w_->txtContenu->setText("N12(A2h) M3(000101b)");
    QVERIFY(w_->EncodeFrame());
    QCOMPARE(w_->txtCodage->text(), QString("000010100010011001"));
    QCOMPARE(w_->lblUsedBytes->text(), QString("18 of 600"));
    QCOMPARE(w_->lblNbits->text(), QString("18 bits = 0.4ms   (+ Settle time = 10.4 ms)"));
    QCOMPARE(w_->frameHex, std::string("0A2640"));
    QCOMPARE(w_->frameBits, 18);
    QVERIFY(sink_.messages.empty());
  }

  void settleWithoutSelectionCountsAsZero() {
    w_->cboBit->setCurrentIndex(0);
    QCOMPARE(w_->cboSettle->currentIndex(), -1);
    w_->txtContenu->setText("N12(A2h)");
    QVERIFY(w_->EncodeFrame());
    QCOMPARE(w_->lblNbits->text(), QString("12 bits = 0.2ms"));
    // Stored as settle 0.0 ms: no settle flag, settle word 0101.
    QVERIFY(QString::fromStdString(w_->BuildFrameRecord()).contains("!4!0E020101"));
  }

  void encoderErrorsKeepThePreviousResults() {
    w_->cboBit->setCurrentIndex(0);
    w_->txtContenu->setText("N8(ABh)");
    QVERIFY(w_->EncodeFrame());

    w_->txtContenu->setText("N8(12H)");
    QVERIFY(!w_->EncodeFrame());
    QCOMPARE(sink_.last(), std::string("Basis missing (b, d or h)"));
    QCOMPARE(w_->txtCodage->text(), QString());
    QCOMPARE(w_->lblUsedBytes->text(), QString("8 of 600"));
    QCOMPARE(w_->lblNbits->text(), QString("8 bits = 0.2ms"));
    QCOMPARE(w_->frameHex, std::string("AB"));

    // Too long: the true count is shown, the duration is not.
    w_->txtContenu->setText("R601(1b)");
    QVERIFY(!w_->EncodeFrame());
    QCOMPARE(sink_.last(), std::string("Frame too long"));
    QCOMPARE(w_->lblUsedBytes->text(), QString("601 of 600"));
    QCOMPARE(w_->lblNbits->text(), QString("8 bits = 0.2ms"));

    // What the language leaves uncaught is a message too, never an escaping error.
    sink_.messages.clear();
    for (const char* content : {"N8(12", "Nx(1b)", "N8(zzd)"}) {
      w_->txtContenu->setText(content);
      QVERIFY2(!w_->EncodeFrame(), content);
      QCOMPARE(w_->txtCodage->text(), QString());
    }
    QCOMPARE(sink_.messages.size(), std::size_t{3});
  }

  void aSavedFrameReadsBackIntoThePanel() {
    w_->EnterFrameEdit();
    w_->txtNom->setText("Door");
    w_->txtContenu->setText("N12(A2h)");
    w_->cboBit->setCurrentIndex(160);  // 52.0 us
    w_->cboSettle->setCurrentIndex(100);
    w_->chkFSK->setChecked(true);
    w_->chkBounce->setChecked(false);
    w_->chkJitter->setChecked(true);
    w_->cboJitter->setCurrentIndex(3);
    w_->chkGlitch->setChecked(true);
    w_->cboGBitNumber->setCurrentIndex(9);
    w_->cboGlitchAvant->setCurrentIndex(0);
    w_->cboGlitchPendant->setCurrentIndex(0);
    QVERIFY(w_->EncodeFrame());
    const std::string record = w_->BuildFrameRecord();
    QVERIFY(record.starts_with("T:Door!1!N12(A2h)!2!b0000J0003G000900000000!3!160!4!0E0D2811"));
    QVERIFY(record.ends_with("!5!"));

    // A panel showing something else gets everything back from the record.
    w_->chkASK->setChecked(true);
    w_->chkJitter->setChecked(false);
    w_->chkGlitch->setChecked(false);
    w_->cboSettle->setCurrentIndex(0);
    w_->cboBit->setCurrentIndex(0);
    showRecord(*w_, record);
    QVERIFY(sink_.messages.empty());
    QVERIFY(w_->panTrame->isVisibleTo(w_) && !w_->panScript->isVisibleTo(w_));
    QCOMPARE(w_->txtNom->text(), QString("Door"));
    QCOMPARE(w_->cboBit->currentIndex(), 160);
    QCOMPARE(w_->lblBaudRate->text(), QString("19230.77 bds"));
    QVERIFY(w_->chkFSK->isChecked() && !w_->chkASK->isChecked());
    QVERIFY(w_->chkJitter->isChecked() && w_->chkGlitch->isChecked());
    QCOMPARE(w_->cboJitter->currentIndex(), 3);
    QCOMPARE(w_->cboGBitNumber->currentIndex(), 9);
    QCOMPARE(w_->cboSettle->currentIndex(), 100);
    // The boxes were enabled, so their handlers opened the lists they drive.
    QVERIFY(w_->cboJitter->isEnabled() && w_->cboGBitNumber->isEnabled());
    QVERIFY(!w_->cboBounce->isEnabled());
  }

  void aNeverSavedFrameKeepsModulationParasitesAndSettle() {
    w_->chkFSK->setChecked(true);
    w_->chkBounce->setChecked(true);
    w_->cboBounce->setCurrentIndex(4);
    w_->cboSettle->setCurrentIndex(12);
    w_->cboBit->setCurrentIndex(50);
    showRecord(*w_, std::string(sorvan::catalogue::kNewFrameRecord));
    QVERIFY(sink_.messages.empty());
    QCOMPARE(w_->txtNom->text(), QString("NewFrame"));
    QCOMPARE(w_->txtContenu->text(), QString());
    QCOMPARE(w_->cboBit->currentIndex(), 0);
    QVERIFY(w_->chkFSK->isChecked() && w_->chkBounce->isChecked());
    QCOMPARE(w_->cboBounce->currentIndex(), 4);
    QCOMPARE(w_->cboSettle->currentIndex(), 12);
  }

  void modulationButtonsAreSetOneByOne() {
    w_->chkASK->setChecked(true);
    showRecord(*w_, "T:X!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!0E000101!5!");
    QVERIFY(!w_->chkASK->isChecked() && !w_->chkFSK->isChecked());
    QCOMPARE(w_->cboSettle->currentIndex(), 0);
    // Both bits: FSK is set first, then ASK takes the pair's one check.
    showRecord(*w_, "T:X!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!0E030101!5!");
    QVERIFY(w_->chkASK->isChecked() && !w_->chkFSK->isChecked());
  }

  void malformedRecordsAreReportedAndKeepWhatWasShownBefore_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("name");     // txtNom afterwards
    QTest::addColumn<int>("bitIndex");     // cboBit afterwards
    QTest::addColumn<bool>("bounce");      // chkBounce afterwards (it was unchecked)
    QTest::addColumn<int>("settleIndex");  // cboSettle afterwards (it was 7)
    // Before each row the panel shows name "Before", bit index 5, settle index 7.
    QTest::newRow("empty") << ""
                           << "Before" << 5 << false << 7;
    QTest::newRow("field 3 not a number") << "T:A!1!N8(1b)!2!!3!x!4!?!5!"
                                          << "A" << 5 << false << 7;
    QTest::newRow("field 3 outside the list") << "T:A!1!!2!!3!4000!4!?!5!"
                                              << "A" << -1 << false << 7;
    QTest::newRow("field 4 empty") << "T:A!1!!2!!3!2!4!!5!"
                                   << "A" << 2 << false << 7;
    QTest::newRow("field 4 short") << "T:A!1!!2!B0001!3!2!4!0E!5!"
                                   << "A" << 2 << false << 7;
    QTest::newRow("parasites short") << "T:A!1!!2!B0001!3!2!4!0E120101!5!"
                                     << "A" << 2 << true << 7;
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
    w_->txtNom->setText("Before");
    w_->cboBit->setCurrentIndex(5);
    w_->cboSettle->setCurrentIndex(7);
    w_->chkBounce->setChecked(false);
    showRecord(*w_, sorvan::gui::fromQt(record));
    QCOMPARE(sink_.messages.size(), std::size_t{1});
    QCOMPARE(w_->txtNom->text(), name);
    QCOMPARE(w_->cboBit->currentIndex(), bitIndex);
    QCOMPARE(w_->chkBounce->isChecked(), bounce);
    QCOMPARE(w_->cboSettle->currentIndex(), settleIndex);
    QCOMPARE(w_->catalogueRecords(), std::vector<std::string>{sorvan::gui::fromQt(record)});
  }

  void timingRefusalBuildsNoRecord() {
    w_->cboBit->setCurrentIndex(0);
    w_->chkBounce->setChecked(true);
    w_->cboBounce->setCurrentIndex(1);  // 1.6 us of bounce leaves R = -4 at 20.0 us
    w_->txtContenu->setText("N8(1b)");
    QVERIFY(w_->EncodeFrame());
    QCOMPARE(w_->BuildFrameRecord(), std::string());
    QCOMPARE(sorvan::gui::toQt(sink_.last()),
             "Time after glitch must be > 13" + kMicro + "s and < 260" + kMicro + "s");
  }

 private:
  sorvan::test::RecordingSink sink_;
  TfrmMain* w_ = nullptr;
};

QTEST_MAIN(FramePanelTest)
#include "FramePanelTest.moc"
