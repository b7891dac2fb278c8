/*
 * Moves a frame's settings between the panel's controls and the core. showFrame writes a parsed
 * record into the controls, one step at a time and only as far as the record was read.
 * settingsShown reads the controls back, and buildFrameRecord passes them, with the last encoded
 * bit count and hex, to the core's record builder. The parasite lists are opened and closed
 * according to their check boxes, and edit-mode states are applied one control group at a time.
 * Problems reading or building a record are reported through messages().
 */
#include "gui/main/FramePanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/ValueLists.h"
#include "gui/Controls.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"

namespace sorvan::gui {

namespace {

using catalogue::Access;
using catalogue::ControlGroup;
using frame::ValueList;

// A record is one line of a configuration file: a line break typed or pasted into a field
// must not split it.
std::string fieldText(const QLineEdit* edit) {
  QString text = edit->text();
  // For example "ab\r\ncd" becomes "ab  cd" (two spaces), since each break character is replaced
  // separately.
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return fromQt(text);
}

std::string selectedItemText(const QComboBox* list) {
  // With no item selected the result is an empty string, not whatever text the combo might hold.
  return list->currentIndex() < 0 ? std::string{} : fromQt(list->currentText());
}

// A radio button set on its own: unchecking the checked one of an exclusive pair must not
// be refused, so that a flags byte with neither bit leaves both unchecked.
void setRadioChecked(QAbstractButton* button, bool checked) {
  // Checking, or unchecking a button that is already unchecked, never meets a refusal, so it is
  // done directly.
  if (checked || !button->isChecked()) {
    button->setChecked(checked);
    return;
  }
  // Both kinds of exclusivity are switched off just for the uncheck and then restored to what they
  // were, because an exclusive group will not let its checked button be unchecked.
  QButtonGroup* group = button->group();
  const bool groupExclusive = group != nullptr && group->exclusive();
  const bool autoExclusive = button->autoExclusive();
  if (groupExclusive) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (groupExclusive) group->setExclusive(true);
}

// A stored index outside its list leaves that list without a selection. Said aloud, so a
// later save does not quietly store another item.
bool indexesInLists(const catalogue::FrameRecordView& view) {
  using Step = catalogue::FrameRecordStep;
  const frame::FrameSettings& s = view.settings;
  const std::pair<Step, int> indexes[] = {
      {Step::BounceIndex, s.bounceIndex},        {Step::JitterIndex, s.jitterIndex},
      {Step::GlitchBit, s.glitchBitIndex},       {Step::GlitchAfter, s.glitchAfterIndex},
      {Step::GlitchDuring, s.glitchDuringIndex}, {Step::Settle, s.settleIndex}};
  // Only steps the view reached are checked, and only a negative stored index makes this false;
  // the first one found ends the loop.
  for (const auto& [step, index] : indexes) {
    if (view.done(step) && index < 0) return false;
  }
  return true;
}

}  // namespace

void FramePanel::fillValueLists() {
  const std::pair<QComboBox*, ValueList> lists[] = {
      {bitDurationCombo_, ValueList::Bit},
      {settleTimeCombo_, ValueList::Settle},
      {bounceCombo_, ValueList::Bounce},
      {jitterCombo_, ValueList::Jitter},
      {glitchBitCombo_, ValueList::GlitchBit},
      {glitchAfterCombo_, ValueList::GlitchAfter},
      {glitchDuringCombo_, ValueList::GlitchDuring},
  };
  for (const auto& [combo, list] : lists) {
    // The blocker keeps clear, addItems and setCurrentIndex from firing the lists' handlers (rate
    // labels, settingsEdited, followEdits) for every item; it is released at the end of each pass
    // of the loop.
    const QSignalBlocker quiet(combo);
    QStringList texts;
    for (const std::string& text : frame::itemTexts(list)) texts.append(toQt(text));
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(frame::initialSelection(list));
  }
  // Called once by hand because the blocked signals did not update the rate labels.
  updateBaudRates();
}

void FramePanel::updateBaudRates() {
  const std::string item = selectedItemText(bitDurationCombo_);
  const auto nrz = frame::baudRateText(item);
  const auto manchester = frame::manchesterRateText(item);
  // Without a bit duration there is no rate to show.
  nrzRateLabel_->setText(nrz ? toQt(*nrz) : QString());
  manchesterRateLabel_->setText(manchester ? toQt(*manchester) : QString());
}

void FramePanel::followParasiteBoxes() {
  // A disabled box, as outside an edit mode, leaves its lists as the edit mode set them; an
  // enabled box opens its lists when checked and closes them when not, and paints them either way.
  if (bounceCheck_->isEnabled()) setListsOpen({bounceCombo_}, bounceCheck_->isChecked(), true);
  if (jitterCheck_->isEnabled()) setListsOpen({jitterCombo_}, jitterCheck_->isChecked(), true);
  if (glitchCheck_->isEnabled()) {
    setListsOpen({glitchBitCombo_, glitchAfterCombo_, glitchDuringCombo_},
                 glitchCheck_->isChecked(), true);
  }
}

void FramePanel::setListsOpen(std::initializer_list<QComboBox*> lists, bool open, bool painted) {
  for (QComboBox* list : lists) {
    list->setEnabled(open);
    if (painted) paintField(list, open);
  }
}

// Sets a parasite box; a change of state makes the lists follow, as a user's click would.
void FramePanel::setParasiteBox(QCheckBox* box, bool checked) {
  // An unchanged state returns before anything else, so the lists are not refollowed.
  if (box->isChecked() == checked) return;
  box->setChecked(checked);
  followParasiteBoxes();
}

void FramePanel::applyControlState(ControlGroup group, catalogue::ControlState state) {
  // Only Access::Open opens the controls; any other access closes them, except that FollowsItsBox
  // hands the parasite lists over to their boxes.
  const bool open = state.access == Access::Open;
  switch (group) {
    case ControlGroup::FrameFields:
      for (QLineEdit* edit : {nameEdit_, contentEdit_}) {
        // The fields become read-only instead of disabled, and are repainted only when the state
        // asks for it.
        edit->setReadOnly(!open);
        if (state.painted) paintField(edit, open);
      }
      break;
    case ControlGroup::FrameLists:
      setListsOpen({bitDurationCombo_, settleTimeCombo_}, open, state.painted);
      break;
    case ControlGroup::FrameSwitches:
      for (QWidget* w :
           std::initializer_list<QWidget*>{askRadio_, fskRadio_, bounceCheck_, jitterCheck_,
                                           glitchCheck_, saveFrameButton_, cancelFrameButton_}) {
        // The switches and the Save and Cancel buttons are only enabled or disabled, never
        // painted.
        w->setEnabled(open);
      }
      break;
    case ControlGroup::ParasiteLists:
      if (state.access == Access::FollowsItsBox) {
        followParasiteBoxes();
      } else {
        setListsOpen(
            {bounceCombo_, jitterCombo_, glitchBitCombo_, glitchAfterCombo_, glitchDuringCombo_},
            open, state.painted);
      }
      break;
    // Any group not named here leaves the panel unchanged.
    default:
      break;
  }
}

bool FramePanel::showFrame(const catalogue::FrameRecordView& view) {
  const frame::FrameSettings& s = view.settings;
  using Step = catalogue::FrameRecordStep;
  // Each control is written only if the view reached its step, so a record that fails partway
  // still shows what was read before the failure.
  if (view.done(Step::Name)) nameEdit_->setText(toQt(s.name));
  if (view.done(Step::Content)) contentEdit_->setText(toQt(s.content));
  if (view.done(Step::BitIndex)) {
    bitDurationCombo_->setCurrentIndex(s.bitIndex);
    // The rate labels are refreshed here even when the index did not change and so sent no signal.
    updateBaudRates();
  }
  if (view.done(Step::Modulation)) {
    // FSK first, then ASK. Since the pair is exclusive, a record with both flags set ends with ASK
    // checked, and one with neither leaves both unchecked.
    setRadioChecked(fskRadio_, s.fsk);
    setRadioChecked(askRadio_, s.ask);
  }
  if (view.done(Step::BounceCheck)) setParasiteBox(bounceCheck_, s.bounce);
  if (view.done(Step::BounceIndex)) bounceCombo_->setCurrentIndex(s.bounceIndex);
  if (view.done(Step::JitterCheck)) setParasiteBox(jitterCheck_, s.jitter);
  if (view.done(Step::JitterIndex)) jitterCombo_->setCurrentIndex(s.jitterIndex);
  if (view.done(Step::GlitchCheck)) setParasiteBox(glitchCheck_, s.glitch);
  if (view.done(Step::GlitchBit)) glitchBitCombo_->setCurrentIndex(s.glitchBitIndex);
  if (view.done(Step::GlitchAfter)) glitchAfterCombo_->setCurrentIndex(s.glitchAfterIndex);
  if (view.done(Step::GlitchDuring)) glitchDuringCombo_->setCurrentIndex(s.glitchDuringIndex);
  if (view.done(Step::Settle)) settleTimeCombo_->setCurrentIndex(s.settleIndex);

  // On failure the old results are emptied so they do not describe a frame that is no longer
  // shown, and the caller gets false.
  if (!view.ok()) {
    clearResults();
    messages().showMessage(view.error);
    return false;
  }
  // A negative index only draws a warning; the record still counts as shown.
  if (!indexesInLists(view)) {
    messages().showMessage(
        "Bad frame record: a stored index is outside its list; that list shows no selection");
  }
  return true;
}

frame::FrameSettings FramePanel::settingsShown() const {
  frame::FrameSettings s;
  s.name = fieldText(nameEdit_);
  s.content = fieldText(contentEdit_);
  // An index reads -1 when its list has no selection; the name and content come back with their
  // line breaks turned into spaces.
  s.bitIndex = bitDurationCombo_->currentIndex();
  s.settleIndex = settleTimeCombo_->currentIndex();
  s.ask = askRadio_->isChecked();
  s.fsk = fskRadio_->isChecked();
  s.bounce = bounceCheck_->isChecked();
  s.jitter = jitterCheck_->isChecked();
  s.glitch = glitchCheck_->isChecked();
  s.bounceIndex = bounceCombo_->currentIndex();
  s.jitterIndex = jitterCombo_->currentIndex();
  s.glitchBitIndex = glitchBitCombo_->currentIndex();
  s.glitchAfterIndex = glitchAfterCombo_->currentIndex();
  s.glitchDuringIndex = glitchDuringCombo_->currentIndex();
  return s;
}

std::string FramePanel::buildFrameRecord() {
  // The last encoded frame goes in with the settings, which is why a successful encodeFrame() must
  // come first.
  const catalogue::FrameRecordBuild built =
      catalogue::buildFrameRecord(settingsShown(), lastEncodedBits_, lastEncodedHex_);
  if (!built.ok) {
    messages().showMessage(built.message);
    // An empty string is what tells the caller the build failed; the message has already been
    // shown.
    return {};
  }
  return built.record;
}

int FramePanel::settleIndex() const {
  // No selection (-1) reads as 0.
  return std::max(0, settleTimeCombo_->currentIndex());
}

bool FramePanel::eventFilter(QObject* watched, QEvent* event) {
  // Every mouse release on a watched object is consumed, not passed on; each help label emits its
  // own signal.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == frameHelpLabel_) emit helpClicked();
    if (watched == parasitesHelpLabel_) emit parasitesHelpClicked();
    return true;
  }
  return QGroupBox::eventFilter(watched, event);
}

}  // namespace sorvan::gui
