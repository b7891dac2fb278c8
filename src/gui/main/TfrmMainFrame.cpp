// The frame panel: its value lists, the baud-rate labels, the parasite check boxes, the
// encoder's result controls, and frame records read into and built from the panel.

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/TfrmMain.h"

namespace {

using sorvan::frame::ValueList;
using sorvan::gui::fromQt;
using sorvan::gui::toQt;

// A record is one line of a configuration file: a line break typed or pasted into a field
// must not split it.
std::string fieldText(const QLineEdit* edit) {
  QString text = edit->text();
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return fromQt(text);
}

std::string selectedItemText(const QComboBox* list) {
  return list->currentIndex() < 0 ? std::string{} : fromQt(list->currentText());
}

// A radio button set on its own: unchecking the checked one of an exclusive pair must not
// be refused, so that a flags byte with neither bit leaves both unchecked.
void setRadioChecked(QAbstractButton* button, bool checked) {
  if (checked || !button->isChecked()) {
    button->setChecked(checked);
    return;
  }
  QButtonGroup* group = button->group();
  const bool groupExclusive = group != nullptr && group->exclusive();
  const bool autoExclusive = button->autoExclusive();
  if (groupExclusive) group->setExclusive(false);
  button->setAutoExclusive(false);
  button->setChecked(false);
  button->setAutoExclusive(autoExclusive);
  if (groupExclusive) group->setExclusive(true);
}

// Sets a parasite check box; a change of state runs its click handler, as a user's click
// would (the handler itself does nothing while the box is disabled).
void setParasiteBox(TfrmMain& window, QCheckBox* box, bool checked, void (TfrmMain::*click)()) {
  if (box->isChecked() == checked) return;
  box->setChecked(checked);
  (window.*click)();
}

// Enables and colours the lists a parasite box drives; nothing while the box is disabled.
void followParasiteBox(const QCheckBox* box, std::initializer_list<QComboBox*> lists) {
  if (!box->isEnabled()) return;
  const bool on = box->isChecked();
  for (QComboBox* list : lists) {
    list->setEnabled(on);
    sorvan::gui::paintField(list, on);
  }
}

// A stored index outside its list leaves that list without a selection. Said aloud, so a
// later save does not quietly store another item.
bool indexesInLists(const sorvan::catalogue::FrameRecordView& view) {
  using Step = sorvan::catalogue::FrameRecordStep;
  const sorvan::frame::FrameSettings& s = view.settings;
  const std::pair<Step, int> indexes[] = {
      {Step::BounceIndex, s.bounceIndex},        {Step::JitterIndex, s.jitterIndex},
      {Step::GlitchBit, s.glitchBitIndex},       {Step::GlitchAfter, s.glitchAfterIndex},
      {Step::GlitchDuring, s.glitchDuringIndex}, {Step::Settle, s.settleIndex}};
  for (const auto& [step, index] : indexes) {
    if (view.done(step) && index < 0) return false;
  }
  return true;
}

}  // namespace

void sorvan::gui::paintField(QWidget* field, bool windowColour) {
  const QPalette& standard = QApplication::palette();
  const QColor colour =
      standard.color(QPalette::Active, windowColour ? QPalette::Base : QPalette::Button);
  QPalette palette = field->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, colour);
    // A drop-down list draws its face with the button role.
    if (qobject_cast<QComboBox*>(field) != nullptr)
      palette.setColor(group, QPalette::Button, colour);
  }
  field->setPalette(palette);
}

void TfrmMain::FillParameterLists() {
  const std::pair<QComboBox*, ValueList> lists[] = {
      {cboBit, ValueList::Bit},
      {cboSettle, ValueList::Settle},
      {cboBounce, ValueList::Bounce},
      {cboJitter, ValueList::Jitter},
      {cboGBitNumber, ValueList::GBitNumber},
      {cboGlitchAvant, ValueList::GlitchAvant},
      {cboGlitchPendant, ValueList::GlitchPendant},
  };
  for (const auto& [combo, list] : lists) {
    const QSignalBlocker quiet(combo);
    QStringList texts;
    for (const std::string& text : sorvan::frame::itemTexts(list)) texts.append(toQt(text));
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(sorvan::frame::initialSelection(list));
  }
  cboBitChange();
}

void TfrmMain::cboBitChange() {
  const std::string item = selectedItemText(cboBit);
  const auto nrz = sorvan::frame::baudRateText(item);
  const auto manchester = sorvan::frame::manchesterRateText(item);
  // Without a bit duration there is no rate to show.
  lblBaudRate->setText(nrz ? toQt(*nrz) : QString());
  lblManchester->setText(manchester ? toQt(*manchester) : QString());
}

void TfrmMain::chkBounceClick() {
  followParasiteBox(chkBounce, {cboBounce});
}

void TfrmMain::chkJitterClick() {
  followParasiteBox(chkJitter, {cboJitter});
}

void TfrmMain::chkGlitchClick() {
  followParasiteBox(chkGlitch, {cboGBitNumber, cboGlitchAvant, cboGlitchPendant});
}

bool TfrmMain::EncodeFrame() {
  const sorvan::frame::EncodeResult result = sorvan::frame::encodeFrame(
      fieldText(txtContenu), selectedItemText(cboBit), cboSettle->currentIndex());
  txtCodage->setText(toQt(result.bitString));
  if (result.updatesUsedBits()) {
    lblUsedBytes->setText(toQt(result.usedText));
    frameBits = result.frameBits();
    frameHex = result.frameHex;
  }
  if (result.updatesDuration()) lblNbits->setText(toQt(result.durationText));
  if (!result.ok) sorvan::gui::messages().showMessage(result.message);
  return result.ok;
}

void TfrmMain::ShowFrameEntry() {
  showFrameRecord();
}

bool TfrmMain::showFrameRecord() {
  panScript->hide();
  panTrame->show();
  const int index = selectedIndex();
  if (index < 0) return false;
  const sorvan::catalogue::FrameRecordView view =
      sorvan::catalogue::readFrameRecord(recordAt(index));
  const sorvan::frame::FrameSettings& s = view.settings;
  using Step = sorvan::catalogue::FrameRecordStep;

  if (view.done(Step::Name)) txtNom->setText(toQt(s.name));
  if (view.done(Step::Content)) txtContenu->setText(toQt(s.content));
  if (view.done(Step::BitIndex)) {
    cboBit->setCurrentIndex(s.bitIndex);
    cboBitChange();
  }
  if (view.done(Step::Modulation)) {
    setRadioChecked(chkFSK, s.fsk);
    setRadioChecked(chkASK, s.ask);
  }
  if (view.done(Step::BounceCheck))
    setParasiteBox(*this, chkBounce, s.bounce, &TfrmMain::chkBounceClick);
  if (view.done(Step::BounceIndex)) cboBounce->setCurrentIndex(s.bounceIndex);
  if (view.done(Step::JitterCheck))
    setParasiteBox(*this, chkJitter, s.jitter, &TfrmMain::chkJitterClick);
  if (view.done(Step::JitterIndex)) cboJitter->setCurrentIndex(s.jitterIndex);
  if (view.done(Step::GlitchCheck))
    setParasiteBox(*this, chkGlitch, s.glitch, &TfrmMain::chkGlitchClick);
  if (view.done(Step::GlitchBit)) cboGBitNumber->setCurrentIndex(s.glitchBitIndex);
  if (view.done(Step::GlitchAfter)) cboGlitchAvant->setCurrentIndex(s.glitchAfterIndex);
  if (view.done(Step::GlitchDuring)) cboGlitchPendant->setCurrentIndex(s.glitchDuringIndex);
  if (view.done(Step::Settle)) cboSettle->setCurrentIndex(s.settleIndex);

  if (!view.ok()) {
    sorvan::gui::messages().showMessage(view.error);
    return false;
  }
  if (!indexesInLists(view)) {
    sorvan::gui::messages().showMessage(
        "Bad frame record: a stored index is outside its list; that list shows no selection");
  }
  return true;
}

std::string TfrmMain::BuildFrameRecord() {
  sorvan::frame::FrameSettings s;
  s.name = fieldText(txtNom);
  s.content = fieldText(txtContenu);
  s.bitIndex = cboBit->currentIndex();
  s.settleIndex = cboSettle->currentIndex();
  s.ask = chkASK->isChecked();
  s.fsk = chkFSK->isChecked();
  s.bounce = chkBounce->isChecked();
  s.jitter = chkJitter->isChecked();
  s.glitch = chkGlitch->isChecked();
  s.bounceIndex = cboBounce->currentIndex();
  s.jitterIndex = cboJitter->currentIndex();
  s.glitchBitIndex = cboGBitNumber->currentIndex();
  s.glitchAfterIndex = cboGlitchAvant->currentIndex();
  s.glitchDuringIndex = cboGlitchPendant->currentIndex();
  const sorvan::catalogue::FrameRecordBuild built =
      sorvan::catalogue::buildFrameRecord(s, frameBits, frameHex);
  if (!built.ok) {
    sorvan::gui::messages().showMessage(built.message);
    return {};
  }
  return built.record;
}
