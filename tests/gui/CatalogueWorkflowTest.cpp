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
#include <QTimer>
#include <QtTest>

#include "core/catalogue/CatalogueRecord.h"
#include "core/host/RunFlags.h"
#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/help/HelpWindow.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/EntryPictures.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/script/ScriptEditorWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/RecordingSink.h"

namespace {

using Records = std::vector<std::string>;

// A frame saved at 20.0 us (its field 4 from a real save), a script of two lines.
const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
// Each script line ends in the record's line separator byte, the last line included; the panel
// shows these two lines each followed by a line break.
const std::string kBeep = "S:Beep!1!Delayms 100\xB6V1 = 5\xB6!2!";

// Every frame built here has the same content and fields, so records from it differ only in their
// name.
std::string frame(const std::string& name) {
  return "T:" + name + "!1!N8(1b)!2!b0000j0000g000000000000!3!0!4!?!5!";
}

// A script with an empty body between "!1!" and "!2!".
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
    // The sink takes every message box for the whole run instead of showing it; its confirmAnswer
    // decides what a confirmation returns.
    sorvan::gui::setMessages(&sink_);
  }
  // Each test starts from freshly created windows, no messages and confirmations answered yes;
  // cleanup destroys the windows, so no state passes from one test to the next.
  void init() {
    sink_.messages.clear();
    sink_.confirmAnswer = true;
    sorvan::gui::createWindows();
    w_ = sorvan::gui::mainWindow();
    // Waiting for exposure lets later grabs and clicks act on a laid-out window.
    QVERIFY(QTest::qWaitForWindowExposed(w_));
  }
  void cleanup() { sorvan::gui::destroyWindows(); }

  void entriesAreDrawnWithTheirPictureAndShortName() {
    // The first name holds a "!": the list shows it only up to that mark ("A"), while the name
    // field shows it all ("A!B").
    w_->catalogue().setRecords({"T:A!B!1!N8(1b)!2!!3!0!4!?!5!", kBeep});
    click(1);
    const QImage image = ui().catalogueList->viewport()->grab().toImage();
    const int rowHeight = ui().catalogueList->visualItemRect(ui().catalogueList->item(0)).height();
    // With 16-pixel rows, row 1 starts at y=16, so y=8 and y=24 are the middles of rows 0 and 1.
    QCOMPARE(rowHeight, 16);
    QCOMPARE(QColor(image.pixel(3, 8)), QColor(0xC0, 0xE0, 0x80));       // the F tile
    QCOMPARE(QColor(image.pixel(3, 16 + 8)), QColor(0xFF, 0xFF, 0x00));  // the S tile
    const QColor highlight = ui().catalogueList->palette().color(QPalette::Highlight);
    // At x=200, past the tile and the text, only the row background shows: it is highlighted on
    // the selected row 1 and not on row 0.
    QCOMPARE(QColor(image.pixel(200, 16 + 8)), highlight);
    QVERIFY(QColor(image.pixel(200, 8)) != highlight);
    // The tile's white corner stays white on the highlighted row.
    QCOMPARE(QColor(image.pixel(0, 16)), QColor(Qt::white));
    QCOMPARE(ui().catalogueList->item(0)->text(), QString("A"));
    click(0);
    QCOMPARE(ui().nameEdit->text(), QString("A!B"));
  }

  void paintedPicturesServeWhenTheLabelsHaveNone() {
    const QImage frameTile = sorvan::gui::frameTilePicture().toImage();
    const QImage scriptTile = sorvan::gui::scriptTilePicture().toImage();
    QCOMPARE(frameTile.size(), QSize(16, 16));
    QCOMPARE(QColor(frameTile.pixel(0, 0)), QColor(Qt::white));
    QCOMPARE(QColor(scriptTile.pixel(3, 8)), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(sorvan::gui::upArrowPicture().size(), QSize(17, 25));
    QVERIFY(sorvan::gui::downArrowPicture().toImage() != sorvan::gui::upArrowPicture().toImage());

    // With the label's picture cleared, the list must fall back on the painted tile, which has to
    // give the same colour.
    ui().frameTile->clear();
    w_->catalogue().setRecords({kDoor});
    QCoreApplication::processEvents();  // the list lays its items out on the next pass
    const QImage image = ui().catalogueList->viewport()->grab().toImage();
    QCOMPARE(QColor(image.pixel(3, 8)), QColor(0xC0, 0xE0, 0x80));
  }

  void selectingShowsTheEntryAndSetsTheCaption() {
    w_->catalogue().setRecords({kDoor, kBeep});
    click(0);
    QVERIFY(ui().framePanel->isVisible() && !ui().scriptPanel->isVisible());
    // The content N12(A2h) written as 12 bits: A2h is 1010 0010, padded on the left to
    // 000010100010.
    QCOMPARE(ui().bitStringEdit->text(), QString("000010100010"));
    QCOMPARE(ui().usedBitsLabel->text(), QString("12 of 600"));
    QVERIFY(selectionButtonsEnabled());
    // Both the button and its menu twin read "Send" while a frame is selected.
    QCOMPARE(captions(), QStringList({"Send", "Send"}));

    click(1);
    QVERIFY(ui().scriptPanel->isVisible() && !ui().framePanel->isVisible());
    QCOMPARE(ui().scriptNameEdit->text(), QString("Beep"));
    QCOMPARE(ui().scriptEdit->toPlainText(), QString("Delayms 100\nV1 = 5\n"));
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
    // Read-only fields show the button face, also as drawn.
    const QImage memo = ui().scriptEdit->viewport()->grab().toImage();
    // Sampling 5 pixels in from the edge avoids the border, so the pixel is the field's own
    // background.
    QCOMPARE(QColor(memo.pixel(memo.width() - 5, memo.height() - 5)), buttonFaceColour());
    const QImage name = ui().scriptNameEdit->grab().toImage();
    QCOMPARE(QColor(name.pixel(name.width() - 5, name.height() / 2)), buttonFaceColour());

    // New frame leaves "Execute" on the disabled button; Save and Send then transmit it.
    w_->newFrame();
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
    QVERIFY(!ui().sendButton->isEnabled() && !ui().sendAction->isEnabled());
    ui().contentEdit->setText("N8(1b)");
    w_->saveFrame();
    QVERIFY(inBrowse());
    // The result names the action taken for the frame even though COM1 leads nowhere; the captions
    // follow the saved frame.
    w_->sendOrStop();
    QCOMPARE(w_->lastResult(), std::string("Sent"));
    QCOMPARE(captions(), QStringList({"Send", "Send"}));
  }

  void arrowKeysSelectLikeAClick() {
    w_->catalogue().setRecords({kDoor, kBeep});
    click(0);
    ui().catalogueList->setFocus();
    // The Down key moves the current row, and the panel and the captions follow it just as they do
    // for a click.
    QTest::keyClick(ui().catalogueList, Qt::Key_Down);
    QCOMPARE(w_->catalogue().selectedIndex(), 1);
    QVERIFY(ui().scriptPanel->isVisible());
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
  }

  void newFrameIsAppendedSelectedAndEditable() {
    w_->catalogue().setRecords({kDoor});
    click(0);
    w_->newFrame();
    QCOMPARE(w_->catalogue().recordCount(), 2);
    QCOMPARE(w_->catalogue().selectedIndex(), 1);
    // The new frame is the catalogue's template record, appended at the end even though row 0 was
    // selected.
    QCOMPARE(w_->catalogue().recordAt(1), std::string(sorvan::catalogue::kNewFrameRecord));
    QCOMPARE(ui().nameEdit->text(), QString("NewFrame"));
    QCOMPARE(ui().contentEdit->text(), QString());
    QVERIFY(inFrameEdit());
    // Editable fields take the window colour; in browse mode they return to the button face, as
    // checked after the cancel.
    QCOMPARE(ui().nameEdit->palette().color(QPalette::Base), windowColour());

    // Cancel keeps the new entry with the record it was created with.
    ui().contentEdit->setText("N8(FFh)");
    // Cancel drops the unsaved content but keeps the entry, which was already added when New was
    // chosen.
    w_->cancelFrame();
    QVERIFY(inBrowse());
    QCOMPARE(ui().contentEdit->text(), QString());
    QCOMPARE(w_->catalogue().recordAt(1), std::string(sorvan::catalogue::kNewFrameRecord));
    QCOMPARE(ui().nameEdit->palette().color(QPalette::Base), buttonFaceColour());

    // Send refuses a frame never saved.
    sink_.messages.clear();
    click(1);
    w_->sendOrStop();
    // Send on the never-saved template still gives "Sent" as its result, and it also puts a
    // message in the sink.
    QCOMPARE(w_->lastResult(), std::string("Sent"));
    QCOMPARE(captions(), QStringList({"Send", "Send"}));
    QVERIFY(!sink_.messages.empty());
  }

  void saveStoresTheEditedFrame() {
    w_->catalogue().setRecords({kBeep});
    w_->newFrame();
    ui().nameEdit->setText("Gate");
    ui().contentEdit->setText("N12(A2h)");
    ui().bitDurationCombo->setCurrentIndex(0);
    w_->saveFrame();
    QVERIFY(sink_.messages.empty());
    QVERIFY(inBrowse());
    // substr(6) skips "T:Door", so the saved record must equal kDoor in everything but its name.
    QCOMPARE(w_->catalogue().recordAt(1), "T:Gate" + kDoor.substr(6));
    QCOMPARE(ui().catalogueList->item(1)->text(), QString("Gate"));
  }

  void saveRefusedByTheEncoderStaysInEdit() {
    w_->catalogue().setRecords({kDoor});
    click(0);
    w_->modifyEntry();
    QVERIFY(inFrameEdit());
    // The uppercase H is not one of the bases the encoder accepts, so the save is refused.
    ui().contentEdit->setText("N8(12H)");
    w_->saveFrame();
    QCOMPARE(sink_.last(), std::string("Basis missing (b, d or h)"));
    QVERIFY(inFrameEdit());
    // A refused save writes nothing to the catalogue.
    QCOMPARE(w_->catalogue().recordAt(0), kDoor);
  }

  void saveRefusedByTheTimingCheckStaysInEditAndCancelRestores() {
    w_->catalogue().setRecords({kDoor});
    click(0);
    w_->modifyEntry();
    ui().contentEdit->setText("N8(1b)");
    ui().bounceCheck->setChecked(true);
    // Checking bounce enables its list; index 1 then makes the timing check refuse the save.
    ui().bounceCombo->setCurrentIndex(1);
    QVERIFY(ui().bounceCombo->isEnabled());
    w_->saveFrame();
    QVERIFY(sorvan::gui::toQt(sink_.last()).startsWith("Time after glitch must be > 13"));
    QVERIFY(inFrameEdit());
    QCOMPARE(w_->catalogue().recordAt(0), kDoor);

    // Cancel reloads the panel from the stored record, which has no bounce, so the check and its
    // list go back to off.
    w_->cancelFrame();
    QVERIFY(inBrowse());
    QCOMPARE(ui().contentEdit->text(), QString("N12(A2h)"));
    QVERIFY(!ui().bounceCheck->isChecked());
    QVERIFY(!ui().bounceCombo->isEnabled());
  }

  // A new frame keeps the panel's bounce but starts at 20.0 us: the refusal says so.
  void timingRefusalNamesTheBounce() {
    w_->catalogue().setRecords({kBeep});
    w_->newFrame();
    ui().contentEdit->setText("N8(1b)");
    ui().bitDurationCombo->setCurrentIndex(160);  // 52.0 us
    ui().bounceCheck->click();
    ui().bounceCombo->setCurrentIndex(5);  // 4.0 us
    w_->saveFrame();
    QVERIFY(inBrowse());

    w_->newFrame();
    // Glitch is not carried over; only the bounce setting is.
    QVERIFY(ui().bounceCheck->isChecked() && !ui().glitchCheck->isChecked());
    QCOMPARE(ui().bitDurationCombo->currentText(), QString("   20.0"));
    w_->saveFrame();
    QVERIFY(inFrameEdit());
    const QString micro = QString::fromUtf8("\u00B5");
    // Two lines: the general range, then the shortest bit duration that fits with the kept bounce,
    // which is the value chosen next.
    QCOMPARE(sorvan::gui::toQt(sink_.last()),
             "Time after glitch must be > 13" + micro + "s and < 260" + micro +
                 "s\nThe bit duration (20.0" + micro + "s) is too short with bounce 4.0" + micro +
                 "s; the shortest that fits is 29.6" + micro + "s.");
    // The refusal stays in sight, in the result line.
    QCOMPARE(ui().bitStringEdit->text(),
             "Time after glitch must be > 13" + micro + "s and < 260" + micro + "s");

    ui().bitDurationCombo->setCurrentIndex(48);  // 29.6 us
    w_->saveFrame();
    QVERIFY(inBrowse());
    QCOMPARE(ui().bitStringEdit->text(), QString());  // empty content: no bits
    // One message over the whole test: the first save at 52.0 us passed silently, and so did the
    // last one.
    QCOMPARE(sink_.messages.size(), std::size_t{1});
  }

  // The results, panel 2 and the parameters shown always describe the frame shown.
  void resultsAndStatusNeverDescribeAnotherFrame() {
    // Cancel on a new frame never saved: the results of the new frame, not of Door.
    w_->catalogue().setRecords({kDoor});
    click(0);
    w_->newFrame();
    ui().contentEdit->setText("N8(FFh)");
    w_->cancelFrame();
    // Cancelling the unsaved new frame shows the empty frame's results (no bits, 0 used, 0.0 ms)
    // and not those of Door, which was selected before.
    QCOMPARE(ui().bitStringEdit->text(), QString());
    QCOMPARE(ui().usedBitsLabel->text(), QString("0 of 600"));
    QCOMPARE(ui().durationLabel->text(), QString("0 bits = 0.0ms"));

    // A selection that fails on a bad record leaves no results of the frame before.
    for (const std::string& bad : {std::string("T:Bad!1!N8(1b)!2!!3!x!4!?!5!"), std::string()}) {
      w_->catalogue().setRecords({kDoor, bad});
      click(0);
      QCOMPARE(ui().usedBitsLabel->text(), QString("12 of 600"));
      click(1);
      QCOMPARE(ui().bitStringEdit->text(), QString());
      QCOMPARE(ui().usedBitsLabel->text(), QString());
      QCOMPARE(ui().durationLabel->text(), QString());
    }

    // A port that cannot be opened: no "OK." of an earlier transmission beside its message.
    w_->setStatusText(2, "OK.");
    w_->catalogue().setRecords({kDoor});
    click(0);
    sink_.messages.clear();
    w_->sendOrStop();
    QVERIFY(!sink_.messages.empty());
    QCOMPARE(w_->statusText(2), QString());
  }

  // Nothing chosen for the modulation and the settle time: the record holds ASK and 0.0 ms,
  // and the panel shows them once saved.
  void saveShowsWhatWasStored() {
    // At start no modulation is checked and the settle list has no current item.
    QVERIFY(!ui().askRadio->isChecked() && !ui().fskRadio->isChecked());
    QCOMPARE(ui().settleTimeCombo->currentIndex(), -1);
    w_->catalogue().setRecords({kBeep});
    w_->newFrame();
    ui().contentEdit->setText("N12(A2h)");
    w_->saveFrame();
    // Saving with those choices unset yields the same fields as kDoor past its name.
    QCOMPARE(w_->catalogue().recordAt(1), "T:NewFrame" + kDoor.substr(6));
    QVERIFY(ui().askRadio->isChecked() && !ui().fskRadio->isChecked());
    QCOMPARE(ui().settleTimeCombo->currentText(), QString("    0.0"));
  }

  // Save keeps its message box; the live results never show one.
  void saveStillReportsWhatTheLiveResultsShow() {
    w_->catalogue().setRecords({kDoor});
    click(0);
    w_->modifyEntry();
    ui().contentEdit->setText("N8(12H)");
    // The live result line shows the encoder's message as soon as the text changes, without any
    // message box.
    QCOMPARE(ui().bitStringEdit->text(), QString("Basis missing (b, d or h)"));
    QVERIFY(sink_.messages.empty());
    w_->saveFrame();
    QCOMPARE(sink_.last(), std::string("Basis missing (b, d or h)"));
    QCOMPARE(ui().bitStringEdit->text(), QString("Basis missing (b, d or h)"));
    QVERIFY(inFrameEdit());
  }

  void copyOfTheThirdOfFiveIsAppendedInEdit() {
    const Records five = {frame("One"), kBeep, kDoor, script("Four"), frame("Five")};
    w_->catalogue().setRecords(five);
    click(2);
    w_->copyEntry();
    QCOMPARE(w_->catalogue().recordCount(), 6);
    QCOMPARE(w_->catalogue().selectedIndex(), 5);
    // The copy goes to the end (index 5) as "NewFrame" with the source's fields, and the source at
    // index 2 is left unchanged.
    QCOMPARE(w_->catalogue().recordAt(5), "T:NewFrame" + kDoor.substr(6));
    QCOMPARE(w_->catalogue().recordAt(2), kDoor);
    QVERIFY(inFrameEdit());
    QCOMPARE(ui().nameEdit->text(), QString("NewFrame"));
    w_->cancelFrame();

    click(1);
    w_->copyEntry();
    // Index 6, because the cancelled frame copy stays at 5; "S:Beep" is also 6 characters, so the
    // body is carried over.
    QCOMPARE(w_->catalogue().recordAt(6), "S:NewScript" + kBeep.substr(6));
    QVERIFY(inScriptEdit());
    QCOMPARE(ui().scriptEdit->toPlainText(), QString("Delayms 100\nV1 = 5\n"));
  }

  void deleteAsksFirst() {
    w_->catalogue().setRecords({kDoor, kBeep});
    click(0);
    // With a "no" answer, the records and the selection stay as they were.
    sink_.confirmAnswer = false;
    w_->deleteEntry();
    QCOMPARE(sink_.messages.size(), std::size_t{1});
    QCOMPARE(sink_.messages[0].text, std::string("Are you sure to delete the frame \"Door\" ?"));
    QCOMPARE(sink_.messages[0].caption, std::string("Warning"));
    QCOMPARE(w_->catalogue().records(), Records({kDoor, kBeep}));
    QCOMPARE(w_->catalogue().selectedIndex(), 0);

    sink_.confirmAnswer = true;
    w_->deleteEntry();
    QCOMPARE(w_->catalogue().records(), Records({kBeep}));
    // After the delete nothing is selected and both panels are hidden, while New and the list stay
    // usable.
    QCOMPARE(w_->catalogue().selectedIndex(), -1);
    QVERIFY(!ui().framePanel->isVisible() && !ui().scriptPanel->isVisible());
    QVERIFY(noSelectionButtonEnabled());
    QVERIFY(ui().newFrameButton->isEnabled() && ui().catalogueList->isEnabled());
  }

  void movesStopAtBothEndsAndCtrlArrowsMoveTheEntry() {
    const Records three = {frame("A"), frame("B"), frame("C")};
    w_->catalogue().setRecords(three);
    click(0);
    // Moving the first entry up, or the last one down, changes nothing.
    w_->catalogue().moveSelectedUp();
    QCOMPARE(w_->catalogue().records(), three);
    click(2);
    w_->catalogue().moveSelectedDown();
    QCOMPARE(w_->catalogue().records(), three);
    QCOMPARE(w_->catalogue().selectedIndex(), 2);

    click(1);
    ui().catalogueList->setFocus();
    QTest::keyClick(ui().catalogueList, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(w_->catalogue().records(), Records({frame("B"), frame("A"), frame("C")}));
    QCOMPARE(w_->catalogue().selectedIndex(), 0);  // the key moved the entry, not the selection too
    QCOMPARE(ui().nameEdit->text(), QString("B"));
    // Ctrl+Shift+Down moves the entry back as well, and the selection follows it to index 1.
    QTest::keyClick(ui().catalogueList, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w_->catalogue().records(), three);
    QCOMPARE(w_->catalogue().selectedIndex(), 1);

    // An entry being edited moves with its selection, and its Save writes to the new place.
    w_->modifyEntry();
    // Moved while being edited: the save writes to index 2, where B now is, and not to its old
    // place.
    w_->catalogue().moveSelectedDown();
    ui().contentEdit->setText("N8(10b)");
    w_->saveFrame();
    QCOMPARE(w_->catalogue().recordAt(0), frame("A"));
    QCOMPARE(w_->catalogue().recordAt(1), frame("C"));
    // Only the name and content are fixed here; the later fields come from the save.
    QVERIFY(w_->catalogue().recordAt(2).starts_with("T:B!1!N8(10b)!2!"));
  }

  void stopCaptionGuardsTheListAndAsksToStop() {
    w_->catalogue().setRecords({kDoor, kBeep});
    click(0);
    // The Stop caption stands for a transmission in progress; the menu twin gets "&Stop" with its
    // access key.
    w_->setSendCaption("Stop");
    QCOMPARE(ui().sendAction->text(), QString("&Stop"));
    // While Stop shows, a click changes the selected index but the frame panel stays on the entry
    // being sent.
    click(1);
    QVERIFY(ui().framePanel->isVisible());  // still the entry being sent
    QCOMPARE(w_->catalogue().selectedIndex(), 1);
    // During Stop this call does not request a stop; only sendOrStop does, and the caption stays
    // Stop.
    w_->sendUnlessStopping();
    QVERIFY(!w_->runFlags().stopRequested);
    w_->sendOrStop();
    QVERIFY(w_->runFlags().stopRequested);
    QCOMPARE(w_->sendCaption(), QString("Stop"));
  }

  void aRunStartedElsewhereLeavesButtonsAndCaption() {
    w_->catalogue().setRecords({kDoor, kBeep});
    // A run flagged from elsewhere: the click shows the script, but the selection buttons stay off
    // and the caption is not switched to Execute.
    w_->runFlags().running = true;
    click(1);
    QVERIFY(ui().scriptPanel->isVisible());
    QVERIFY(noSelectionButtonEnabled());
    QCOMPARE(w_->sendCaption(), QString("Send"));
    w_->runFlags().running = false;
  }

  void executeOnAScript() {
    w_->catalogue().setRecords({kDoor, kBeep});
    click(1);
    // " RUN" stands for a script running in panel 1; executing clears it when the run ends.
    w_->setStatusText(1, " RUN");
    w_->sendUnlessStopping();
    QCOMPARE(w_->lastResult(), std::string("Executed"));
    QCOMPARE(captions(), QStringList({"Execute", "Execute"}));
    QCOMPARE(w_->statusText(1), QString());
    for (QPushButton* b : {ui().newScriptButton, ui().newFrameButton, ui().deleteButton,
                           ui().modifyButton, ui().copyButton}) {
      QVERIFY(b->isEnabled());
    }
  }

  // An entry clicked during a run is only highlighted; when the run ends, the panel and the
  // caption follow it, so the button names what it will do.
  void aRunEndsShowingTheEntryClickedDuringIt() {
    w_->catalogue().setRecords({kDoor, "S:Wait!1!Delayms 1500\xB6!2!"});
    click(1);
    bool keptTheScript = false;
    // Fires 300 ms into the 1500 ms delay, while the run below still processes events; the click
    // then must only highlight row 0, leaving the script panel and Stop.
    QTimer::singleShot(300, [&] {
      click(0);
      keptTheScript = w_->catalogue().selectedIndex() == 0 && ui().scriptPanel->isVisible() &&
                      w_->sendCaption() == "Stop";
    });
    // Returns only when the script has ended, so keptTheScript is already set when it is checked.
    w_->sendUnlessStopping();
    QVERIFY(keptTheScript);
    QVERIFY(ui().framePanel->isVisible() && !ui().scriptPanel->isVisible());
    QCOMPARE(ui().nameEdit->text(), QString("Door"));
    QCOMPARE(captions(), QStringList({"Send", "Send"}));
  }

  void malformedEntriesAreReportedWithoutLeavingTheMode() {
    const std::string bad = "T:Bad!1!N8(1b)!2!!3!x!4!?!5!";
    w_->catalogue().setRecords({kDoor, bad, ""});
    click(0);
    click(1);
    // The bad field gives one message, but the name is still shown and the caption stays Send.
    QCOMPARE(sink_.messages.size(), std::size_t{1});
    QCOMPARE(ui().nameEdit->text(), QString("Bad"));
    QCOMPARE(w_->sendCaption(), QString("Send"));
    w_->modifyEntry();  // not opened for editing
    QVERIFY(inBrowse());
    click(2);  // an empty record has no kind
    // The click on the empty record brings the count to 3.
    QCOMPARE(sink_.messages.size(), std::size_t{3});
    w_->copyEntry();
    w_->sendOrStop();
    QCOMPARE(w_->catalogue().recordCount(), 3);
    // Copy and send on the empty record add nothing and change nothing.
    QCOMPARE(w_->catalogue().records(), Records({kDoor, bad, ""}));
    QVERIFY(inBrowse());

    // A copy of a malformed frame can always be cancelled.
    click(1);
    // A copy of the malformed frame still opens frame edit.
    w_->copyEntry();
    QVERIFY(inFrameEdit());
    w_->cancelFrame();
    QVERIFY(inBrowse());
  }

  void scriptEditFillsBothInsertionLists() {
    w_->catalogue().setRecords({kDoor, kBeep, frame("Gate"), script("Other")});
    click(1);
    w_->modifyEntry();
    QVERIFY(inScriptEdit());
    // Only frames appear, in catalogue order, each as Send("name"); scripts are left out. The
    // large editor's list must match it.
    const QStringList expected = {"Send(\"Door\")", "Send(\"Gate\")"};
    QCOMPARE(items(ui().sendStatementCombo), expected);
    QCOMPARE(items(sorvan::gui::scriptEditorWindow()->findChild<QComboBox*>("sendStatementCombo")),
             expected);

    // The chosen statement replaces the selected word, no line break added.
    QTextCursor cursor = ui().scriptEdit->textCursor();
    cursor.setPosition(0);
    // Selects from position 0 to the end of the first word, "Delayms".
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    ui().scriptEdit->setTextCursor(cursor);
    // Item 1 is Send("Gate"); it replaces the selection and keeps " 100".
    w_->scriptPanel().insertSendStatement(1);
    QCOMPARE(ui().scriptEdit->toPlainText(), QString("Send(\"Gate\") 100\nV1 = 5\n"));
    w_->saveScript();
    QVERIFY(inBrowse());
    QCOMPARE(w_->catalogue().recordAt(1),
             std::string("S:Beep!1!Send(\"Gate\") 100\xB6V1 = 5\xB6!2!"));
  }

  void scriptRecordsRoundTripThroughThePanel() {
    // The literal is split so that "b" is not read as part of the \xB6 hex escape; this record has
    // no "!2!".
    const Records scripts = {kBeep, script("Empty"),
                             "S:Cut!1!a\xB6"
                             "b"};
    w_->catalogue().setRecords(scripts);
    for (int i = 0; i < 2; ++i) {
      click(i);
      w_->modifyEntry();
      w_->saveScript();
      // Modify and then save with no change must store the same record again.
      QCOMPARE(w_->catalogue().recordAt(i), scripts[static_cast<std::size_t>(i)]);
    }
    // Without "!2!" the body is empty.
    click(2);
    QCOMPARE(ui().scriptEdit->toPlainText(), QString());
  }

  void lineBreaksNeverReachARecord() {
    w_->catalogue().setRecords({kBeep});
    w_->newFrame();
    ui().nameEdit->setText("Do\r\nor");
    ui().contentEdit->setText("N8(1b)\nN8(0b)");
    w_->saveFrame();
    QVERIFY(inBrowse());
    // The saved frame went to index 1, so row 0 is still Beep.
    click(0);
    w_->modifyEntry();
    ui().scriptNameEdit->setText("Be\nep");
    ui().scriptEdit->setPlainText("a\rb\r\nc");
    w_->saveScript();
    for (const std::string& record : w_->catalogue().records()) {
      QVERIFY2(record.find_first_of("\r\n") == std::string::npos, record.c_str());
    }
    // "a\rb\r\nc" becomes three lines: a lone CR and a CR LF each count as one break, and every
    // line, the last included, ends in the separator byte. The name's line break becomes a space.
    QCOMPARE(w_->catalogue().recordAt(0), std::string("S:Be ep!1!a\xB6"
                                                      "b\xB6"
                                                      "c\xB6!2!"));
  }

  void largeEditorOnSaveAndCancel() {
    w_->catalogue().setRecords({kBeep});
    click(0);
    w_->openScriptEditor();  // read-only: nothing
    QVERIFY(!sorvan::gui::scriptEditorWindow()->isVisible());
    w_->modifyEntry();
    // Once in edit mode, the editor opens holding the panel's text.
    w_->openScriptEditor();
    QVERIFY(sorvan::gui::scriptEditorWindow()->isVisible());
    QCOMPARE(sorvan::gui::scriptEditorWindow()->scriptText(), QString("Delayms 100\nV1 = 5\n"));
    // Text without a final line break: saving still ends every line with the separator and closes
    // the editor.
    sorvan::gui::scriptEditorWindow()->setScriptText("V2 = 1\nV3 = 2");
    w_->saveScript();
    QVERIFY(!sorvan::gui::scriptEditorWindow()->isVisible());
    QCOMPARE(w_->catalogue().recordAt(0), std::string("S:Beep!1!V2 = 1\xB6V3 = 2\xB6!2!"));

    w_->modifyEntry();
    w_->openScriptEditor();
    sorvan::gui::scriptEditorWindow()->setScriptText("lost");
    // Cancel throws away the editor's text and closes it, and the panel shows the stored script
    // again.
    w_->cancelScript();
    QVERIFY(!sorvan::gui::scriptEditorWindow()->isVisible());
    QVERIFY(inBrowse());
    QCOMPARE(ui().scriptEdit->toPlainText(), QString("V2 = 1\nV3 = 2\n"));
  }

  void scriptPanelKeys() {
    w_->catalogue().setRecords({kBeep});
    click(0);
    ui().scriptEdit->setFocus();
    // F1 pressed in the script field opens the help window.
    QTest::keyClick(ui().scriptEdit, Qt::Key_F1);
    QVERIFY(sorvan::gui::helpWindow()->isVisible());
  }

  void browseWithoutSelectionLeavesTheEditModes() {
    w_->catalogue().setRecords({kDoor});
    click(0);
    w_->modifyEntry();
    // Also leaves edit mode: the fields become read-only and Save is disabled.
    w_->enterBrowseWithoutSelection();
    QCOMPARE(w_->catalogue().selectedIndex(), -1);
    QVERIFY(!ui().framePanel->isVisible() && !ui().scriptPanel->isVisible());
    QVERIFY(ui().nameEdit->isReadOnly() && !ui().saveFrameButton->isEnabled());
    QVERIFY(noSelectionButtonEnabled());
    QVERIFY(ui().newFrameButton->isEnabled() && ui().newScriptButton->isEnabled());
  }

 private:
  // A mouse click on a row, as the user makes it.
  void click(int row) {
    QListWidget* list = ui().catalogueList;
    const QRect rect = list->visualItemRect(list->item(row));
    // Clicks the row's centre in the viewport, so the selection goes through the same mouse
    // handling a user's click does.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // The menu twin's caption as read, without its access key.
  QStringList captions() const {
    // The action text is copied first, since remove changes the QString it is called on.
    return {ui().sendButton->text(), QString(ui().sendAction->text()).remove('&')};
  }

  static QStringList items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts.append(list->itemText(i));
    return texts;
  }

  static QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
  static QColor buttonFaceColour() { return QApplication::palette().color(QPalette::Button); }

  bool selectionButtonsEnabled() const {
    return ui().modifyButton->isEnabled() && ui().sendButton->isEnabled() &&
           ui().sendAction->isEnabled() && ui().copyButton->isEnabled() &&
           ui().deleteButton->isEnabled();
  }
  bool noSelectionButtonEnabled() const {
    return !ui().modifyButton->isEnabled() && !ui().sendButton->isEnabled() &&
           !ui().sendAction->isEnabled() && !ui().copyButton->isEnabled() &&
           !ui().deleteButton->isEnabled();
  }
  // True only when all seven widgets and the send action share the given enabled state.
  bool entryControlsEnabled(bool enabled) const {
    for (QWidget* c :
         {static_cast<QWidget*>(ui().sendButton), static_cast<QWidget*>(ui().newScriptButton),
          static_cast<QWidget*>(ui().newFrameButton), static_cast<QWidget*>(ui().deleteButton),
          static_cast<QWidget*>(ui().modifyButton), static_cast<QWidget*>(ui().copyButton),
          static_cast<QWidget*>(ui().catalogueList)}) {
      if (c->isEnabled() != enabled) return false;
    }
    return ui().sendAction->isEnabled() == enabled;
  }
  bool inFrameEdit() const {
    return entryControlsEnabled(false) && !ui().nameEdit->isReadOnly() &&
           !ui().contentEdit->isReadOnly() && ui().bitDurationCombo->isEnabled() &&
           ui().settleTimeCombo->isEnabled() && ui().askRadio->isEnabled() &&
           ui().glitchCheck->isEnabled() && ui().saveFrameButton->isEnabled() &&
           ui().cancelFrameButton->isEnabled();
  }
  // Script edit also requires the memo to take the window colour.
  bool inScriptEdit() const {
    return entryControlsEnabled(false) && !ui().scriptNameEdit->isReadOnly() &&
           !ui().scriptEdit->isReadOnly() && ui().sendStatementCombo->isEnabled() &&
           ui().testScriptButton->isEnabled() && ui().saveScriptButton->isEnabled() &&
           ui().cancelScriptButton->isEnabled() &&
           ui().scriptEdit->palette().color(QPalette::Base) == windowColour();
  }
  bool inBrowse() const {
    return entryControlsEnabled(true) && ui().nameEdit->isReadOnly() &&
           ui().scriptEdit->isReadOnly() && !ui().bitDurationCombo->isEnabled() &&
           !ui().bounceCombo->isEnabled() && !ui().askRadio->isEnabled() &&
           !ui().saveFrameButton->isEnabled() && !ui().sendStatementCombo->isEnabled() &&
           !ui().saveScriptButton->isEnabled();
  }

  // A fresh set of controls over the current window on each call, so it stays valid after init
  // recreates the windows.
  sorvan::test::MainControls ui() const { return sorvan::test::MainControls(*w_); }

  sorvan::test::RecordingSink sink_;
  // Set in init from the created windows; destroyWindows removes them, not this test.
  sorvan::gui::MainWindow* w_ = nullptr;
};

QTEST_MAIN(CatalogueWorkflowTest)
#include "CatalogueWorkflowTest.moc"
