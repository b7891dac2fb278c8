// The frame panel set up from outside, field by field, as the remote "SendP" does before it
// encodes and transmits the frame.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "gui/QtText.h"
#include "gui/main/FramePanel.h"

namespace sorvan::gui {

using frame::ValueList;

QComboBox* FramePanel::valueList(ValueList list) const {
  switch (list) {
    case ValueList::Bit:
      return bitDurationCombo_;
    case ValueList::Settle:
      return settleTimeCombo_;
    case ValueList::Bounce:
      return bounceCombo_;
    case ValueList::Jitter:
      return jitterCombo_;
    case ValueList::GlitchBit:
      return glitchBitCombo_;
    case ValueList::GlitchAfter:
      return glitchAfterCombo_;
    case ValueList::GlitchDuring:
      return glitchDuringCombo_;
  }
  return bitDurationCombo_;
}

void FramePanel::setContent(const std::string& content) {
  contentEdit_->setText(toQt(content));
}

std::vector<std::string> FramePanel::valueItems(ValueList list) const {
  const QComboBox* combo = valueList(list);
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(combo->count()));
  for (int i = 0; i < combo->count(); ++i) items.push_back(fromQt(combo->itemText(i)));
  return items;
}

// The baud-rate labels are not updated: a list chosen this way does not run its handler.
void FramePanel::selectValueItem(ValueList list, int index) {
  QComboBox* combo = valueList(list);
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(index);
}

void FramePanel::setModulation(bool fsk) {
  (fsk ? fskRadio_ : askRadio_)->setChecked(true);
}

}  // namespace sorvan::gui
