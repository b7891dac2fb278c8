// The frame panel's results: the encoder's BitString, "Used bits :" and "Duration :", shown
// with the encoder's message box (selection, Save, the remote "SendP") or, while the frame is
// edited, without one, a refusal then standing in the result line in red.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/FrameSettings.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/FramePanel.h"

namespace sorvan::gui {

// The bit duration is read as the text of its item, as the encoder's duration wants it.
frame::EncodeResult FramePanel::encodeShownContent() const {
  const frame::FrameSettings shown = settingsShown();
  const std::string bitItem =
      shown.bitIndex < 0 ? std::string{} : fromQt(bitDurationCombo_->currentText());
  return frame::encodeFrame(shown.content, bitItem, shown.settleIndex);
}

void FramePanel::showEncodedCounts(const frame::EncodeResult& result) {
  if (result.updatesUsedBits()) {
    usedBitsLabel_->setText(toQt(result.usedText));
    lastEncodedBits_ = result.frameBits();
    lastEncodedHex_ = result.frameHex;
  }
  if (result.updatesDuration()) durationLabel_->setText(toQt(result.durationText));
}

void FramePanel::showResultLine(const std::string& bitString, const std::string& refusal) {
  resultRefused_ = !refusal.empty();
  const QString firstLine = toQt(refusal.substr(0, refusal.find('\n')));
  bitStringEdit_->setText(resultRefused_ ? firstLine : toQt(bitString));
  bitStringEdit_->setCursorPosition(0);
  bitStringEdit_->setToolTip(resultRefused_ ? toQt(refusal) : QString());
  const QColor ink =
      resultRefused_ ? QColor(Qt::red) : QApplication::palette().color(QPalette::Text);
  QPalette palette = bitStringEdit_->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, ink);
  }
  bitStringEdit_->setPalette(palette);
}

bool FramePanel::encodeFrame() {
  const frame::EncodeResult result = encodeShownContent();
  showResultLine(result.bitString);
  showEncodedCounts(result);
  if (!result.ok) messages().showMessage(result.message);
  return result.ok;
}

void FramePanel::previewResults() {
  const frame::EncodeResult result = encodeShownContent();
  showEncodedCounts(result);
  if (!result.ok) {
    showResultLine({}, result.message);
    return;
  }
  // What the record builder would refuse: the timing check, a list without selection.
  const catalogue::FrameRecordBuild built =
      catalogue::buildFrameRecord(settingsShown(), result.frameBits(), result.frameHex);
  showResultLine(result.bitString, built.ok ? std::string{} : built.message);
}

void FramePanel::followEdits() {
  if (!contentEdit_->isReadOnly()) previewResults();
}

void FramePanel::clearResults() {
  showResultLine({});
  usedBitsLabel_->clear();
  durationLabel_->clear();
}

int FramePanel::bitStringLength() const {
  return resultRefused_ ? 0 : static_cast<int>(bitStringEdit_->text().size());
}

}  // namespace sorvan::gui
