// Building the frame panel's controls: positions and sizes follow the original 8-point
// layout; text-only labels take the width their text needs, since Linux fonts run wider.

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/Controls.h"
#include "gui/Cp1252Validator.h"
#include "gui/main/FramePanel.h"
#include "gui/main/PanelKeys.h"
#include "gui/main/ValueListCombo.h"

namespace sorvan::gui {

namespace {

// Left edge shared by the name and content fields, the two timing lists and the ASK radio; the
// units and the FSK radio are placed as offsets from it.
constexpr int kFieldX = 110;
constexpr int kEditHeight = 21;

using frame::ValueList;

// A value list, disabled until an edit mode opens it.
QComboBox* makeValueList(QWidget* parent, const char* name, ValueList list, int x, int y,
                         int width) {
  auto* combo = makeControl<ValueListCombo>(parent, name, list);
  placeDropDown(combo, x, y, width);
  return combo;
}

}  // namespace

// The panel starts hidden at (5, 176), 417 by 348, within its parent. connectControls comes last
// because it connects every control built before it; called earlier, it would reach null pointers.
FramePanel::FramePanel(QWidget* parent) : QGroupBox("Frame parameters", parent) {
  setObjectName("framePanel");
  makeCaptionBold(this);
  setGeometry(5, 176, 417, 348);
  hide();
  buildNameAndTiming();
  buildBaudRatePanel();
  buildModulation();
  buildParasites();
  saveFrameButton_ = makeButton(this, "saveFrameButton", "Save", {276, 264, 62, 20}, false);
  cancelFrameButton_ = makeButton(this, "cancelFrameButton", "Cancel", {342, 264, 62, 20}, false);
  buildResults();
  frameHelpLabel_ = makeHelpLabel(this, "frameHelpLabel", afterCaption(this, 120), 0);
  connectControls();
}

void FramePanel::buildNameAndTiming() {
  makeLabel(this, "Name :", 8, 23);
  // Both fields start read-only; the FrameFields control group lifts that in an edit mode.
  nameEdit_ = makeReadOnlyEdit(this, "nameEdit", {kFieldX, 20, 294, kEditHeight});
  makeLabel(this, "Content :", 8, 48);
  contentEdit_ = makeReadOnlyEdit(this, "contentEdit", {kFieldX, 45, 294, kEditHeight});

  makeLabel(this, "Bit duration :", 8, 77);
  bitDurationCombo_ = makeValueList(this, "bitDurationCombo", ValueList::Bit, kFieldX, 74, 76);
  // The unit sits 80 pixels past the list's left edge; the list is 76 wide, so there is a 4-pixel
  // gap.
  makeLabel(this, "\u00B5s", kFieldX + 80, 77);
  makeLabel(this, "Settle time :", 8, 103);
  settleTimeCombo_ = makeValueList(this, "settleTimeCombo", ValueList::Settle, kFieldX, 100, 76);
  makeLabel(this, "ms", kFieldX + 80, 103);
}

void FramePanel::buildBaudRatePanel() {
  baudRatePanel_ = makeControl<QFrame>(this, "baudRatePanel");
  baudRatePanel_->setGeometry(222, 71, 182, 54);
  baudRatePanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  baudRatePanel_->setAutoFillBackground(true);
  // The panel takes the tooltip colours for its background and text, so it reads as a note beside
  // the lists.
  QPalette tip = baudRatePanel_->palette();
  tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
  baudRatePanel_->setPalette(tip);
  makeLabel(baudRatePanel_, "Baudrate :", 4, 3);
  makeLabel(baudRatePanel_, "NRZ", 8, 19);
  makeLabel(baudRatePanel_, "Manchester", 94, 19);
  // The two rate labels stay empty until updateBaudRates() fills them.
  nrzRateLabel_ = makeControl<QLabel>(baudRatePanel_, "nrzRateLabel");
  nrzRateLabel_->setGeometry(8, 35, 84, 15);
  manchesterRateLabel_ = makeControl<QLabel>(baudRatePanel_, "manchesterRateLabel");
  manchesterRateLabel_->setGeometry(94, 35, 84, 15);
}

void FramePanel::buildModulation() {
  makeLabel(this, "Modulation type :", 8, 133);
  askRadio_ = makeControl<QRadioButton>(this, "askRadio", "ASK modulation");
  askRadio_->setGeometry(kFieldX, 130, 130, 20);
  fskRadio_ = makeControl<QRadioButton>(this, "fskRadio", "FSK modulation");
  // FSK starts at x 244, which is 134 past ASK; each radio is 130 wide, so there is a 4-pixel gap
  // between them.
  fskRadio_->setGeometry(kFieldX + 134, 130, 130, 20);
  // The radios stay disabled until the FrameSwitches group is opened.
  for (QRadioButton* r : {askRadio_, fskRadio_}) r->setEnabled(false);
}

void FramePanel::buildParasites() {
  makeLabel(this, "Parasites :", 8, 156);
  // The help label sits 6 pixels past the end of the "Parasites :" text, measured in the window's
  // font. For example, text 60 pixels wide puts it at x 74.
  const int helpX = 8 + QFontMetrics(window()->font()).horizontalAdvance("Parasites :") + 6;
  parasitesHelpLabel_ = makeHelpLabel(this, "parasitesHelpLabel", helpX, 156);
  // The boxes and lists below are children of this frame, so their positions are counted from its
  // corner at (8, 172), not from the panel's.
  auto* area = makeControl<QFrame>(this, "parasitesFrame");
  area->setGeometry(8, 172, 401, 94);
  area->setFrameStyle(QFrame::Box | QFrame::Sunken);

  bounceCheck_ = makeControl<QCheckBox>(area, "bounceCheck", "Bounce");
  bounceCheck_->setGeometry(8, 4, 90, 20);
  bounceCombo_ = makeValueList(area, "bounceCombo", ValueList::Bounce, 8, 27, 60);
  makeLabel(area, "\u00B5s", 72, 30);

  jitterCheck_ = makeControl<QCheckBox>(area, "jitterCheck", "Jitter");
  jitterCheck_->setGeometry(112, 4, 90, 20);
  makeLabel(area, "+/-", 112, 30);
  jitterCombo_ = makeValueList(area, "jitterCombo", ValueList::Jitter, 136, 27, 60);
  makeLabel(area, "\u00B5s", 200, 30);

  glitchCheck_ = makeControl<QCheckBox>(area, "glitchCheck", "Glitch");
  glitchCheck_->setGeometry(240, 4, 90, 20);
  makeLabel(area, "on bit", 240, 30);
  glitchBitCombo_ = makeValueList(area, "glitchBitCombo", ValueList::GlitchBit, 290, 27, 60);
  makeLabel(area, "after", 240, 52);
  glitchAfterCombo_ = makeValueList(area, "glitchAfterCombo", ValueList::GlitchAfter, 290, 49, 60);
  makeLabel(area, "\u00B5s", 354, 52);
  makeLabel(area, "during", 240, 74 - 3);
  glitchDuringCombo_ =
      makeValueList(area, "glitchDuringCombo", ValueList::GlitchDuring, 290, 70, 60);
  makeLabel(area, "\u00B5s", 354, 73);
  // The boxes stay disabled until FrameSwitches opens them; their lists follow them only while
  // they are enabled.
  for (QCheckBox* c : {bounceCheck_, jitterCheck_, glitchCheck_}) c->setEnabled(false);
}

void FramePanel::buildResults() {
  makeLabel(this, "Results", 8, 286);
  auto* rule = makeControl<QFrame>(this, "resultsRule");
  rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  // "Used bits" sits on the rule's line so that the duration, which grows by the settle
  // part, has the whole width of its row.
  const int ruleLeft = 12 + QFontMetrics(window()->font()).horizontalAdvance("Results");
  // The rule begins 4 pixels past the end of "Results" and ends at x 206, just before "Used bits
  // :" at 214. For example, text 40 pixels wide gives a rule from x 52 that is 154 wide.
  rule->setGeometry(ruleLeft, 292, 206 - ruleLeft, 2);

  makeLabel(this, "Result :", 8, 305);
  bitStringEdit_ = makeReadOnlyEdit(this, "bitStringEdit", {78, 302, 326, 20});
  // A fixed-width font keeps the BitString's characters in even columns.
  bitStringEdit_->setFont(monospaceFont(8));
  makeLabel(this, "Duration :", 8, 327);
  durationLabel_ = makeControl<QLabel>(this, "durationLabel");
  durationLabel_->setGeometry(78, 327, 326, 15);
  makeLabel(this, "Used bits :", 214, 286);
  usedBitsLabel_ = makeControl<QLabel>(this, "usedBitsLabel");
  usedBitsLabel_->setGeometry(290, 286, 114, 15);
  // Only the two computed results are drawn in navy; their captions keep the normal text colour.
  for (QLabel* result : {durationLabel_, usedBitsLabel_}) {
    QPalette navy = result->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    result->setPalette(navy);
  }
}

void FramePanel::connectControls() {
  new PanelKeys(this, saveFrameButton_, cancelFrameButton_);
  for (QLineEdit* field : {nameEdit_, contentEdit_}) {
    // The validator that keeps each field to Windows-1252 reports refused characters; its signal
    // is passed straight on as the panel's textRefused.
    connect(keepToCp1252(field), &Cp1252Validator::refused, this, &FramePanel::textRefused);
  }
  // One change handler for the seven value lists: it recomputes the baud labels.
  for (QComboBox* c : {bitDurationCombo_, settleTimeCombo_, bounceCombo_, jitterCombo_,
                       glitchBitCombo_, glitchAfterCombo_, glitchDuringCombo_}) {
    // Qt calls slots in the order they were connected, so a list change updates the rate labels,
    // then emits settingsEdited, then runs followEdits, which is connected in the later loop.
    connect(c, &QComboBox::currentIndexChanged, this, &FramePanel::updateBaudRates);
    connect(c, &QComboBox::currentIndexChanged, this, &FramePanel::settingsEdited);
  }
  for (QCheckBox* box : {bounceCheck_, jitterCheck_, glitchCheck_}) {
    // The box's lists are opened or closed before followEdits recomputes the results.
    connect(box, &QCheckBox::toggled, this, &FramePanel::followParasiteBoxes);
    connect(box, &QCheckBox::toggled, this, &FramePanel::followEdits);
    connect(box, &QCheckBox::toggled, this, &FramePanel::settingsEdited);
  }
  for (QRadioButton* radio : {askRadio_, fskRadio_}) {
    connect(radio, &QRadioButton::toggled, this, &FramePanel::settingsEdited);
  }
  for (QLineEdit* edit : {nameEdit_, contentEdit_}) {
    connect(edit, &QLineEdit::textChanged, this, &FramePanel::settingsEdited);
  }
  for (QComboBox* c : {bitDurationCombo_, settleTimeCombo_, bounceCombo_, jitterCombo_,
                       glitchBitCombo_, glitchAfterCombo_, glitchDuringCombo_}) {
    connect(c, &QComboBox::currentIndexChanged, this, &FramePanel::followEdits);
  }
  // Only the content drives followEdits; a change of name emits settingsEdited alone.
  connect(contentEdit_, &QLineEdit::textChanged, this, &FramePanel::followEdits);
  connect(saveFrameButton_, &QPushButton::clicked, this, &FramePanel::saveClicked);
  connect(cancelFrameButton_, &QPushButton::clicked, this, &FramePanel::cancelClicked);
  // These filters route clicks on the two help labels to eventFilter, which emits helpClicked or
  // parasitesHelpClicked.
  frameHelpLabel_->installEventFilter(this);
  parasitesHelpLabel_->installEventFilter(this);
}

void FramePanel::focusName() {
  nameEdit_->setFocus(Qt::OtherFocusReason);
  // The whole name is selected after the focus moves, so the first key typed replaces it.
  nameEdit_->selectAll();
}

}  // namespace sorvan::gui
