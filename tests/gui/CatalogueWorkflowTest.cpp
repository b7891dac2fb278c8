// The catalogue list and its editing workflow in the main window: drawing, selection, the
// browse and edit modes, New, Modify, Copy, Save, Cancel, Delete, moves, the Send button's
// captions, the script panel with its insertion list and the large editor.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/catalogue/CatalogueRecord.h"
#include "core/host/RunFlags.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CreateWindows.h"
#include "gui/main/EntryPictures.h"
#include "gui/main/TfrmMain.h"
#include "gui/support/RecordingSink.h"
#include "gui/windows/TfrmAide.h"
#include "gui/windows/TfrmEditeur.h"
#include "gui/windows/Windows.h"

namespace {

using Records = std::vector<std::string>;

// A frame saved at 20.0 us (its field 4 from a real save), a script of two lines.
const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
const std::string kBeep = "S:Beep!1!Delayms 100\xB6V1 = 5\xB6!2!";

std::string frame(const std::string& name) {
  return "T:" + name + "!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!?!5!";
}

std::string script(const std::string& name) {
  return "S:" + name + "!1!!2!";
}

}  // namespace

class CatalogueWorkflowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // COM1 leads nowhere, so a transmission fails at once with its message.
    qputenv("SORVAN_PORTS", "COM1=/nonexistent/sorvan-test-port");
    sorvan::gui::setMessages(&sink_);
  }
  void init() {
    sink_.messages.clear();
    sink_.confirmAnswer = true;
    sorvan::gui::createWindows();
    w_ = frmMain;
    QVERIFY(QTest::qWaitForWindowExposed(w_));
  }
  void cleanup() { sorvan::gui::destroyWindows(); }

  void entriesAreDrawnWithTheirPictureAndShortName() {
    w_->setCatalogue({"T:A!B!1!N8(1b)!2!!3!0!4!?!5!", kBeep});
    click(1);
    const QImage image = w_->lstTrames->viewport()->grab().toImage();
    const int rowHeight = w_->lstTrames->visualItemRect(w_->lstTrames->item(0)).height();
    QCOMPARE(rowHeight, 16);
    QCOMPARE(QColor(image.pixel(3, 8)), QColor(0xC0, 0xE0, 0x80));       // the F tile
    QCOMPARE(QColor(image.pixel(3, 16 + 8)), QColor(0xFF, 0xFF, 0x00));  // the S tile
    const QColor highlight = w_->lstTrames->palette().color(QPalette::Highlight);
    QCOMPARE(QColor(image.pixel(200, 16 + 8)), highlight);
    QVERIFY(QColor(image.pixel(200, 8)) != highlight);
    // The tile's white corner stays white on the highlighted row.
    QCOMPARE(QColor(image.pixel(0, 16)), QColor(Qt::white));
    QCOMPARE(w_->lstTrames->item(0)->text(), QString("A"));
    click(0);
    QCOMPARE(w_->txtNom->text(), QString("A!B"));
  }

  void paintedPicturesServeWhenTheLabelsHaveNone() {
    const QImage frameTile = sorvan::gui::frameTilePicture().toImage();
    const QImage scriptTile = sorvan::gui::scriptTilePicture().toImage();
    QCOMPARE(frameTile.size(), QSize(16, 16));
    QCOMPARE(QColor(frameTile.pixel(0, 0)), QColor(Qt::white));
    QCOMPARE(QColor(scriptTile.pixel(3, 8)), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(sorvan::gui::upArrowPicture().size(), QSize(17, 25));
    QVERIFY(sorvan::gui::downArrowPicture().toImage() != sorvan::gui::upArrowPicture().toImage());

    w_->imgT->clear();
    w_->setCatalogue({kDoor});
    QCoreApplication::processEvents();  // the list lays its items out on the next pass
    const QImage image = w_->lstTrames->viewport()->grab().toImage();
    QCOMPARE(QColor(image.pixel(3, 8)), QColor(0xC0, 0xE0, 0x80));
  }

  void selectingShowsTheEntryAndSetsTheCaption() {
    w_->setCatalogue({kDoor, kBeep});
    click(0);
    QVERIFY(w_->panTrame->isVisible() && !w_->panScript->isVisible());
    QCOMPARE(w_->txtCodage->text(), QString("000010100010"));
    QCOMPARE(w_->lblUsedBytes->text(), QString("12 of 600"));
    QVERIFY(selectionButtonsEnabled());
    QCOMPARE(captions(), QStringList({"Send", "Send"}));

    click(1);
    QVERIFY(w_->panScript->isVisible() && !w_->panTrame->isVisible());
    QCOMPARE(w_->txtNomScript->text(), QString("Beep"));
    QCOMPARE(w_->txtScript->toPlainText(), QString("Delayms 100\nV1 = 5\n"));
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
    // Read-only fields show the button face, also as drawn.
    const QImage memo = w_->txtScript->viewport()->grab().toImage();
    QCOMPARE(QColor(memo.pixel(memo.width() - 5, memo.height() - 5)), buttonFaceColour());
    const QImage name = w_->txtNomScript->grab().toImage();
    QCOMPARE(QColor(name.pixel(name.width() - 5, name.height() / 2)), buttonFaceColour());

    // New frame leaves "Execute" on the disabled button; Save and Send then transmit it.
    w_->butNouvelleTrameClick();
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
    QVERIFY(!w_->butEnvoyer->isEnabled() && !w_->mnuEnvoyer->isEnabled());
    w_->txtContenu->setText("N8(1b)");
    w_->butEnregistrerTrameClick();
    QVERIFY(inBrowse());
    w_->butEnvoyerClick();
    QCOMPARE(w_->lastResult, std::string("Sent"));
    QCOMPARE(captions(), QStringList({"Send", "Send"}));
  }

  void arrowKeysSelectLikeAClick() {
    w_->setCatalogue({kDoor, kBeep});
    click(0);
    w_->lstTrames->setFocus();
    QTest::keyClick(w_->lstTrames, Qt::Key_Down);
    QCOMPARE(w_->selectedIndex(), 1);
    QVERIFY(w_->panScript->isVisible());
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
  }

  void newFrameIsAppendedSelectedAndEditable() {
    w_->setCatalogue({kDoor});
    click(0);
    w_->butNouvelleTrameClick();
    QCOMPARE(w_->recordCount(), 2);
    QCOMPARE(w_->selectedIndex(), 1);
    QCOMPARE(w_->recordAt(1), std::string(sorvan::catalogue::kNewFrameRecord));
    QCOMPARE(w_->txtNom->text(), QString("NewFrame"));
    QCOMPARE(w_->txtContenu->text(), QString());
    QVERIFY(inFrameEdit());
    QCOMPARE(w_->txtNom->palette().color(QPalette::Base), windowColour());

    // Cancel keeps the new entry with the record it was created with.
    w_->txtContenu->setText("N8(FFh)");
    w_->butAnnulerTrameClick();
    QVERIFY(inBrowse());
    QCOMPARE(w_->txtContenu->text(), QString());
    QCOMPARE(w_->recordAt(1), std::string(sorvan::catalogue::kNewFrameRecord));
    QCOMPARE(w_->txtNom->palette().color(QPalette::Base), buttonFaceColour());

    // Send refuses a frame never saved.
    sink_.messages.clear();
    click(1);
    w_->butEnvoyerClick();
    QCOMPARE(w_->lastResult, std::string("Sent"));
    QCOMPARE(captions(), QStringList({"Send", "Send"}));
    QVERIFY(!sink_.messages.empty());
  }

  void saveStoresTheEditedFrame() {
    w_->setCatalogue({kBeep});
    w_->butNouvelleTrameClick();
    w_->txtNom->setText("Gate");
    w_->txtContenu->setText("N12(A2h)");
    w_->cboBit->setCurrentIndex(0);
    w_->butEnregistrerTrameClick();
    QVERIFY(sink_.messages.empty());
    QVERIFY(inBrowse());
    QCOMPARE(w_->recordAt(1), "T:Gate" + kDoor.substr(6));
    QCOMPARE(w_->lstTrames->item(1)->text(), QString("Gate"));
  }

  void saveRefusedByTheEncoderStaysInEdit() {
    w_->setCatalogue({kDoor});
    click(0);
    w_->butModifierClick();
    QVERIFY(inFrameEdit());
    w_->txtContenu->setText("N8(12H)");
    w_->butEnregistrerTrameClick();
    QCOMPARE(sink_.last(), std::string("Basis missing (b, d or h)"));
    QVERIFY(inFrameEdit());
    QCOMPARE(w_->recordAt(0), kDoor);
  }

  void saveRefusedByTheTimingCheckStaysInEditAndCancelRestores() {
    w_->setCatalogue({kDoor});
    click(0);
    w_->butModifierClick();
    w_->txtContenu->setText("N8(1b)");
    w_->chkBounce->setChecked(true);
    w_->cboBounce->setCurrentIndex(1);
    QVERIFY(w_->cboBounce->isEnabled());
    w_->butEnregistrerTrameClick();
    QVERIFY(sorvan::gui::toQt(sink_.last()).startsWith("Time after glitch must be > 13"));
    QVERIFY(inFrameEdit());
    QCOMPARE(w_->recordAt(0), kDoor);

    w_->butAnnulerTrameClick();
    QVERIFY(inBrowse());
    QCOMPARE(w_->txtContenu->text(), QString("N12(A2h)"));
    QVERIFY(!w_->chkBounce->isChecked());
    QVERIFY(!w_->cboBounce->isEnabled());
  }

  void copyOfTheThirdOfFiveIsAppendedInEdit() {
    const Records five = {frame("One"), kBeep, kDoor, script("Four"), frame("Five")};
    w_->setCatalogue(five);
    click(2);
    w_->butCopierClick();
    QCOMPARE(w_->recordCount(), 6);
    QCOMPARE(w_->selectedIndex(), 5);
    QCOMPARE(w_->recordAt(5), "T:NewFrame" + kDoor.substr(6));
    QCOMPARE(w_->recordAt(2), kDoor);
    QVERIFY(inFrameEdit());
    QCOMPARE(w_->txtNom->text(), QString("NewFrame"));
    w_->butAnnulerTrameClick();

    click(1);
    w_->butCopierClick();
    QCOMPARE(w_->recordAt(6), "S:NewScript" + kBeep.substr(6));
    QVERIFY(inScriptEdit());
    QCOMPARE(w_->txtScript->toPlainText(), QString("Delayms 100\nV1 = 5\n"));
  }

  void deleteAsksFirst() {
    w_->setCatalogue({kDoor, kBeep});
    click(0);
    sink_.confirmAnswer = false;
    w_->butSupprimerClick();
    QCOMPARE(sink_.messages.size(), std::size_t{1});
    QCOMPARE(sink_.messages[0].text, std::string("Are you sure to delete ?"));
    QCOMPARE(sink_.messages[0].caption, std::string("Warning"));
    QCOMPARE(w_->catalogueRecords(), Records({kDoor, kBeep}));
    QCOMPARE(w_->selectedIndex(), 0);

    sink_.confirmAnswer = true;
    w_->butSupprimerClick();
    QCOMPARE(w_->catalogueRecords(), Records({kBeep}));
    QCOMPARE(w_->selectedIndex(), -1);
    QVERIFY(!w_->panTrame->isVisible() && !w_->panScript->isVisible());
    QVERIFY(noSelectionButtonEnabled());
    QVERIFY(w_->butNouvelleTrame->isEnabled() && w_->lstTrames->isEnabled());
  }

  void movesStopAtBothEndsAndCtrlArrowsMoveTheEntry() {
    const Records three = {frame("A"), frame("B"), frame("C")};
    w_->setCatalogue(three);
    click(0);
    w_->imgUpClick();
    QCOMPARE(w_->catalogueRecords(), three);
    click(2);
    w_->imgDownClick();
    QCOMPARE(w_->catalogueRecords(), three);
    QCOMPARE(w_->selectedIndex(), 2);

    click(1);
    w_->lstTrames->setFocus();
    QTest::keyClick(w_->lstTrames, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w_->catalogueRecords(), Records({frame("B"), frame("A"), frame("C")}));
    QCOMPARE(w_->selectedIndex(), 0);  // the key moved the entry, not the selection too
    QCOMPARE(w_->txtNom->text(), QString("B"));
    QTest::keyClick(w_->lstTrames, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w_->catalogueRecords(), three);
    QCOMPARE(w_->selectedIndex(), 1);

    // An entry being edited moves with its selection, and its Save writes to the new place.
    w_->butModifierClick();
    w_->imgDownClick();
    w_->txtContenu->setText("N8(10b)");
    w_->butEnregistrerTrameClick();
    QCOMPARE(w_->recordAt(0), frame("A"));
    QCOMPARE(w_->recordAt(1), frame("C"));
    QVERIFY(w_->recordAt(2).starts_with("T:B!1!N8(10b)!2!"));
  }

  void stopCaptionGuardsTheListAndAsksToStop() {
    w_->setCatalogue({kDoor, kBeep});
    click(0);
    w_->setSendCaption("Stop");
    QCOMPARE(w_->mnuEnvoyer->text(), QString("Stop"));
    click(1);
    QVERIFY(w_->panTrame->isVisible());  // still the entry being sent
    QCOMPARE(w_->selectedIndex(), 1);
    w_->lstTramesDblClick();
    QVERIFY(!w_->runFlags().stopRequested);
    w_->butEnvoyerClick();
    QVERIFY(w_->runFlags().stopRequested);
    QCOMPARE(w_->sendCaption(), QString("Stop"));
  }

  void aRunStartedElsewhereLeavesButtonsAndCaption() {
    w_->setCatalogue({kDoor, kBeep});
    w_->runFlags().running = true;
    click(1);
    QVERIFY(w_->panScript->isVisible());
    QVERIFY(noSelectionButtonEnabled());
    QCOMPARE(w_->sendCaption(), QString("Send"));
    w_->runFlags().running = false;
  }

  void executeOnAScript() {
    w_->setCatalogue({kDoor, kBeep});
    click(1);
    w_->setStatusText(1, " RUN");
    w_->lstTramesDblClick();
    QCOMPARE(w_->lastResult, std::string("Executed"));
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
    QCOMPARE(w_->statusText(1), QString());
    for (QPushButton* b : {w_->butNouveauScript, w_->butNouvelleTrame, w_->butSupprimer,
                           w_->butModifier, w_->butCopier}) {
      QVERIFY(b->isEnabled());
    }
  }

  void malformedEntriesAreReportedWithoutLeavingTheMode() {
    const std::string bad = "T:Bad!1!N8(1b)!2!!3!x!4!?!5!";
    w_->setCatalogue({kDoor, bad, ""});
    click(0);
    click(1);
    QCOMPARE(sink_.messages.size(), std::size_t{1});
    QCOMPARE(w_->txtNom->text(), QString("Bad"));
    QCOMPARE(w_->sendCaption(), QString("Send"));
    w_->butModifierClick();  // not opened for editing
    QVERIFY(inBrowse());
    click(2);  // an empty record has no kind
    QCOMPARE(sink_.messages.size(), std::size_t{3});
    w_->butCopierClick();
    w_->butEnvoyerClick();
    QCOMPARE(w_->recordCount(), 3);
    QCOMPARE(w_->catalogueRecords(), Records({kDoor, bad, ""}));
    QVERIFY(inBrowse());

    // A copy of a malformed frame can always be cancelled.
    click(1);
    w_->butCopierClick();
    QVERIFY(inFrameEdit());
    w_->butAnnulerTrameClick();
    QVERIFY(inBrowse());
  }

  void scriptEditFillsBothInsertionLists() {
    w_->setCatalogue({kDoor, kBeep, frame("Gate"), script("Other")});
    click(1);
    w_->butModifierClick();
    QVERIFY(inScriptEdit());
    const QStringList expected = {"Send(\"Door\")", "Send(\"Gate\")"};
    QCOMPARE(items(w_->cboListeTrames), expected);
    QCOMPARE(items(frmEditeur->cboListeTrames()), expected);

    // The chosen statement replaces the selected word, no line break added.
    QTextCursor cursor = w_->txtScript->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    w_->txtScript->setTextCursor(cursor);
    w_->cboListeTramesClick(1);
    QCOMPARE(w_->txtScript->toPlainText(), QString("Send(\"Gate\") 100\nV1 = 5\n"));
    w_->butEnregistrerScriptClick();
    QVERIFY(inBrowse());
    QCOMPARE(w_->recordAt(1), std::string("S:Beep!1!Send(\"Gate\") 100\xB6V1 = 5\xB6!2!"));
  }

  void scriptRecordsRoundTripThroughThePanel() {
    const Records scripts = {kBeep, script("Empty"),
                             "S:Cut!1!a\xB6"
                             "b"};
    w_->setCatalogue(scripts);
    for (int i = 0; i < 2; ++i) {
      click(i);
      w_->butModifierClick();
      w_->butEnregistrerScriptClick();
      QCOMPARE(w_->recordAt(i), scripts[static_cast<std::size_t>(i)]);
    }
    // Without "!2!" the body is empty.
    click(2);
    QCOMPARE(w_->txtScript->toPlainText(), QString());
  }

  void lineBreaksNeverReachARecord() {
    w_->setCatalogue({kBeep});
    w_->butNouvelleTrameClick();
    w_->txtNom->setText("Do\r\nor");
    w_->txtContenu->setText("N8(1b)\nN8(0b)");
    w_->butEnregistrerTrameClick();
    QVERIFY(inBrowse());
    click(0);
    w_->butModifierClick();
    w_->txtNomScript->setText("Be\nep");
    w_->txtScript->setPlainText("a\rb\r\nc");
    w_->butEnregistrerScriptClick();
    for (const std::string& record : w_->catalogueRecords()) {
      QVERIFY2(record.find_first_of("\r\n") == std::string::npos, record.c_str());
    }
    QCOMPARE(w_->recordAt(0), std::string("S:Be ep!1!a\xB6"
                                          "b\xB6"
                                          "c\xB6!2!"));
  }

  void largeEditorOnSaveAndCancel() {
    w_->setCatalogue({kBeep});
    click(0);
    w_->txtScriptDblClick();  // read-only: nothing
    QVERIFY(!frmEditeur->isVisible());
    w_->butModifierClick();
    w_->txtScriptDblClick();
    QVERIFY(frmEditeur->isVisible());
    QCOMPARE(frmEditeur->txtMemo()->toPlainText(), QString("Delayms 100\nV1 = 5\n"));
    frmEditeur->txtMemo()->setPlainText("V2 = 1\nV3 = 2");
    w_->butEnregistrerScriptClick();
    QVERIFY(!frmEditeur->isVisible());
    QCOMPARE(w_->recordAt(0), std::string("S:Beep!1!V2 = 1\xB6V3 = 2\xB6!2!"));

    w_->butModifierClick();
    w_->txtScriptDblClick();
    frmEditeur->txtMemo()->setPlainText("lost");
    w_->butAnnulerScriptClick();
    QVERIFY(!frmEditeur->isVisible());
    QVERIFY(inBrowse());
    QCOMPARE(w_->txtScript->toPlainText(), QString("V2 = 1\nV3 = 2\n"));
  }

  void scriptPanelKeys() {
    w_->setCatalogue({kBeep});
    click(0);
    w_->txtScript->setFocus();
    QTest::keyClick(w_->txtScript, Qt::Key_F1);
    QVERIFY(frmAide->isVisible());
  }

  void browseWithoutSelectionLeavesTheEditModes() {
    w_->setCatalogue({kDoor});
    click(0);
    w_->butModifierClick();
    w_->EnterBrowseWithoutSelection();
    QCOMPARE(w_->selectedIndex(), -1);
    QVERIFY(!w_->panTrame->isVisible() && !w_->panScript->isVisible());
    QVERIFY(w_->txtNom->isReadOnly() && !w_->butEnregistrerTrame->isEnabled());
    QVERIFY(noSelectionButtonEnabled());
    QVERIFY(w_->butNouvelleTrame->isEnabled() && w_->butNouveauScript->isEnabled());
  }

 private:
  // A mouse click on a row, as the user makes it.
  void click(int row) {
    QListWidget* list = w_->lstTrames;
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  QStringList captions() const { return {w_->butEnvoyer->text(), w_->mnuEnvoyer->text()}; }

  static QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts.append(list->itemText(i));
    return texts;
  }

  static QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
  static QColor buttonFaceColour() { return QApplication::palette().color(QPalette::Button); }

  bool selectionButtonsEnabled() const {
    return w_->butModifier->isEnabled() && w_->butEnvoyer->isEnabled() &&
           w_->mnuEnvoyer->isEnabled() && w_->butCopier->isEnabled() &&
           w_->butSupprimer->isEnabled();
  }
  bool noSelectionButtonEnabled() const {
    return !w_->butModifier->isEnabled() && !w_->butEnvoyer->isEnabled() &&
           !w_->mnuEnvoyer->isEnabled() && !w_->butCopier->isEnabled() &&
           !w_->butSupprimer->isEnabled();
  }
  bool entryControlsEnabled(bool enabled) const {
    for (QWidget* c :
         {static_cast<QWidget*>(w_->butEnvoyer), static_cast<QWidget*>(w_->butNouveauScript),
          static_cast<QWidget*>(w_->butNouvelleTrame), static_cast<QWidget*>(w_->butSupprimer),
          static_cast<QWidget*>(w_->butModifier), static_cast<QWidget*>(w_->butCopier),
          static_cast<QWidget*>(w_->lstTrames)}) {
      if (c->isEnabled() != enabled) return false;
    }
    return w_->mnuEnvoyer->isEnabled() == enabled;
  }
  bool inFrameEdit() const {
    return entryControlsEnabled(false) && !w_->txtNom->isReadOnly() &&
           !w_->txtContenu->isReadOnly() && w_->cboBit->isEnabled() && w_->cboSettle->isEnabled() &&
           w_->chkASK->isEnabled() && w_->chkGlitch->isEnabled() &&
           w_->butEnregistrerTrame->isEnabled() && w_->butAnnulerTrame->isEnabled();
  }
  bool inScriptEdit() const {
    return entryControlsEnabled(false) && !w_->txtNomScript->isReadOnly() &&
           !w_->txtScript->isReadOnly() && w_->cboListeTrames->isEnabled() &&
           w_->butTestSyntaxe->isEnabled() && w_->butEnregistrerScript->isEnabled() &&
           w_->butAnnulerScript->isEnabled() &&
           w_->txtScript->palette().color(QPalette::Base) == windowColour();
  }
  bool inBrowse() const {
    return entryControlsEnabled(true) && w_->txtNom->isReadOnly() && w_->txtScript->isReadOnly() &&
           !w_->cboBit->isEnabled() && !w_->cboBounce->isEnabled() && !w_->chkASK->isEnabled() &&
           !w_->butEnregistrerTrame->isEnabled() && !w_->cboListeTrames->isEnabled() &&
           !w_->butEnregistrerScript->isEnabled();
  }

  sorvan::test::RecordingSink sink_;
  TfrmMain* w_ = nullptr;
};

QTEST_MAIN(CatalogueWorkflowTest)
#include "CatalogueWorkflowTest.moc"
