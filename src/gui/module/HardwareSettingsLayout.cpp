// Building the components of the hardware settings window. Positions follow the designed
// pixel layout (client 196 wide, the port group 240 high, rows 16 pixels apart) as long as
// the font fits in it; a wider or taller font widens the window or spaces the rows instead of
// clipping texts.

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "gui/module/HardwareSettingsWindow.h"

namespace sorvan::gui {

namespace {

// Designed sizes in pixels; geometryFor treats each one as a floor and goes past it only when the
// font needs more.
constexpr int kDesignedClientWidth = 196;
constexpr int kDesignedGroupWidth = 189;
constexpr int kDesignedGroupHeight = 240;
constexpr int kDesignedRowPitch = 16;
constexpr int kDesignedTopRowHeight = 28;
constexpr int kGroupLeft = 3;
constexpr int kDesignedTopRowTop = 16;
// kInner is the margin on both sides of a group's contents; kButtonGap is the space kept under OK
// and Cancel.
constexpr int kInner = 8;
constexpr int kButtonGap = 5;

// The longest answers a module search shows; the port labels are made wide enough for them.
constexpr const char* kWidestAnswers[] = {"Update Boot v255 - No Appli",
                                          "Boot v255 - Appli v255.255", "COM port error"};

// Explicitly not bold, so that the children of a bold-captioned group stay plain.
QFont plainOf(QFont font) {
  font.setBold(false);
  return font;
}

QFont boldOf(QFont font) {
  font.setBold(true);
  return font;
}

// Sets the object name and font and hands back the same pointer, so a child can be created, named
// and stored in one expression.
template <typename W>
W* named(W* widget, const char* name, const QFont& font) {
  widget->setObjectName(name);
  widget->setFont(font);
  return widget;
}

// Measures a throwaway radio button with each caption from COM1 to the last port and keeps the
// widest size hint, so every port button gets one width.
int radioWidth(const QFont& font) {
  QRadioButton probe;
  probe.setFont(font);
  int widest = 0;
  for (int port = 1; port <= HardwareSettingsWindow::kPortCount; ++port) {
    probe.setText("COM" + QString::number(port));
    widest = std::max(widest, probe.sizeHint().width());
  }
  return widest;
}

int answerWidth(const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const char* text : kWidestAnswers) {
    widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text)));
  }
  // The widest listed answer plus 4 pixels; geometryFor builds the port labels' room on it.
  return widest + 4;
}

int buttonHeight(const QFont& font) {
  QPushButton probe("Auto find");
  probe.setFont(font);
  // Probed with the Auto find caption, and never lower than 22 pixels.
  return std::max(22, probe.sizeHint().height());
}

}  // namespace

// Each size is the designed value or what the font needs, whichever is larger. Example: with a
// font 12 pixels high, rowPitch stays max(16, 14) = 16; with 18 pixels it becomes 20, and with the
// designed top row (firstPortTop 16 + 28 + 2 = 46) the group height grows to max(240, 46 +
// kPortCount * 20 + 2).
HardwareSettingsWindow::Geometry HardwareSettingsWindow::geometryFor(const QFont& font) {
  const QFont plain = plainOf(font);
  Geometry g;
  g.rowPitch = std::max(kDesignedRowPitch, QFontMetrics(plain).height() + 2);
  g.topRowHeight = std::max(kDesignedTopRowHeight, buttonHeight(plain) + 4);
  g.topRowTop = std::max(kDesignedTopRowTop, QFontMetrics(boldOf(plain)).height() + 2);
  g.firstPortTop = g.topRowTop + g.topRowHeight + 2;
  g.radioWidth = radioWidth(plain);
  // Left margin, radio column, a 4-pixel gap, the answer text and the right margin; buildPortRows
  // starts the labels at the same 4-pixel offset.
  g.groupWidth =
      std::max(kDesignedGroupWidth, kInner + g.radioWidth + 4 + answerWidth(plain) + kInner);
  g.groupHeight = std::max(kDesignedGroupHeight, g.firstPortTop + kPortCount * g.rowPitch + 2);
  g.clientWidth = std::max(kDesignedClientWidth, kGroupLeft + g.groupWidth + 4);
  g.buttonHeight = buttonHeight(plain);
  return g;
}

// Needs geometry_ to be set first: the top row and the port rows both read portGroup_'s width, so
// the group is placed before they are built.
void HardwareSettingsWindow::buildComGroup() {
  portGroup_ = new QGroupBox("COM port", this);
  portGroup_->setObjectName("portGroup");
  portGroup_->setFont(boldOf(font()));
  portGroup_->setGeometry(kGroupLeft, 0, geometry_.groupWidth, geometry_.groupHeight);
  buildTopRow();
  buildPortRows();
}

void HardwareSettingsWindow::buildTopRow() {
  const QFont plain = plainOf(font());
  const int groupWidth = portGroup_->width();
  findRowShade_ = named(new QFrame(portGroup_), "findRowShade", plain);
  QPalette shade = findRowShade_->palette();
  shade.setColor(QPalette::Window, QColor(226, 224, 225));  // colour value 14803170
  findRowShade_->setPalette(shade);
  findRowShade_->setAutoFillBackground(true);
  // The shaded strip spans the group 2 pixels in from each side, at the top row's height.
  findRowShade_->setGeometry(2, geometry_.topRowTop, groupWidth - 4, geometry_.topRowHeight);

  autoFindButton_ = named(new QPushButton("Auto find", portGroup_), "autoFindButton", plain);
  const int findWidth = std::max(75, autoFindButton_->sizeHint().width());
  const int rowHeight = geometry_.buttonHeight;
  // The button row is centred vertically in the top row: with topRowHeight 28 and buttonHeight 22,
  // rowTop is topRowTop + 3.
  const int rowTop = geometry_.topRowTop + (geometry_.topRowHeight - rowHeight) / 2;
  autoFindButton_->setGeometry(kInner, rowTop, findWidth, rowHeight);

  QFont helpFont = boldOf(plain);
  helpFont.setUnderline(true);
  autoFindHelpLabel_ = named(new QLabel("?", portGroup_), "autoFindHelpLabel", helpFont);
  QPalette blue = autoFindHelpLabel_->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  autoFindHelpLabel_->setPalette(blue);
  autoFindHelpLabel_->setCursor(Qt::PointingHandCursor);
  autoFindHelpLabel_->setAlignment(Qt::AlignCenter);
  const int helpLeft = kInner + findWidth + 6;
  const int helpWidth = QFontMetrics(helpFont).horizontalAdvance("?") + 8;
  autoFindHelpLabel_->setGeometry(helpLeft, rowTop, helpWidth, rowHeight);
  // With the window as filter, a left-button release on "?" shows the Auto find help, and a double
  // click on Version shows the hardware version.
  autoFindHelpLabel_->installEventFilter(this);

  versionLabel_ = named(new QLabel("Version", portGroup_), "versionLabel", boldOf(plain));
  versionLabel_->setAlignment(Qt::AlignCenter);
  const int versionLeft = helpLeft + helpWidth + 4;
  // Version takes whatever is left of the row, up to kInner from the group's right edge.
  versionLabel_->setGeometry(versionLeft, rowTop, groupWidth - kInner - versionLeft, rowHeight);
  versionLabel_->installEventFilter(this);
}

void HardwareSettingsWindow::buildPortRows() {
  const QFont plain = plainOf(font());
  const int labelLeft = kInner + geometry_.radioWidth + 4;
  // The answer labels begin 4 pixels past the radio column and stop 6 pixels short of the group's
  // edge.
  const int labelWidth = portGroup_->width() - labelLeft - 6;
  for (int port = 1; port <= kPortCount; ++port) {
    // Port n sits n-1 pitches under firstPortTop; with 46 and 16, COM3 is at 78.
    const int top = geometry_.firstPortTop + (port - 1) * geometry_.rowPitch;
    const QByteArray name = QByteArray::number(port);
    auto* button = new QRadioButton("COM" + QString::number(port), portGroup_);
    button->setObjectName("portButton" + name);
    button->setFont(plain);
    // portIndex counts from 0 while the arrays count from 1; eventFilter adds the 1 back before
    // testing the port.
    button->setProperty("portIndex", port - 1);
    button->setGeometry(kInner, top, geometry_.radioWidth, geometry_.rowPitch);
    button->installEventFilter(this);
    portButtons_[port] = button;

    auto* label = new QLabel("-", portGroup_);
    label->setObjectName("portAnswerLabel" + name);
    label->setFont(plain);
    label->setGeometry(labelLeft, top, labelWidth, geometry_.rowPitch);
    portAnswerLabels_[port] = label;
  }
  // COM1 starts checked, so a new window has a port selected.
  portButtons_[1]->setChecked(true);
}

void HardwareSettingsWindow::buildInvertGroup() {
  const QFont plain = plainOf(font());
  // Invert rows sit 4 pixels farther apart than port rows; the group height covers the No/Yes
  // caption row at 16, four channel rows and an 8-pixel bottom margin, hence 16 + 5 * pitch + 8.
  const int pitch = geometry_.rowPitch + 4;
  invertGroup_ = named(new QGroupBox("Invert", this), "invertGroup", boldOf(plain));
  invertGroup_->setGeometry(kGroupLeft, portGroup_->height() + 4, portGroup_->width(),
                            16 + 5 * pitch + 8);
  const int noLeft = 70;
  const int yesLeft = 120;
  auto* no = named(new QLabel("No", invertGroup_), "invertNoCaption", plain);
  no->setGeometry(noLeft, 16, 40, geometry_.rowPitch);
  auto* yes = named(new QLabel("Yes", invertGroup_), "invertYesCaption", plain);
  yes->setGeometry(yesLeft, 16, 40, geometry_.rowPitch);
  for (int row = 1; row <= 4; ++row) {
    const int top = 16 + row * pitch;
    const QString number = QString::number(row);
    auto* caption = new QLabel("Cha" + number + " :", invertGroup_);
    caption->setFont(plain);
    caption->setGeometry(kInner, top, noLeft - kInner, geometry_.rowPitch);
    // Each channel's No/Yes pair gets its own button group, so the four pairs are exclusive
    // separately.
    auto* group = new QButtonGroup(invertGroup_);
    invertNoButtons_[row] = new QRadioButton(invertGroup_);
    invertNoButtons_[row]->setObjectName("invertNoButton" + number);
    invertNoButtons_[row]->setGeometry(noLeft, top, 30, geometry_.rowPitch);
    invertYesButtons_[row] = new QRadioButton(invertGroup_);
    invertYesButtons_[row]->setObjectName("invertYesButton" + number);
    invertYesButtons_[row]->setGeometry(yesLeft, top, 30, geometry_.rowPitch);
    group->addButton(invertNoButtons_[row]);
    group->addButton(invertYesButtons_[row]);
    invertNoButtons_[row]->setChecked(true);
  }
  // Built hidden; prepareShowing fits the window to the lowest group that is visible.
  invertGroup_->hide();
}

void HardwareSettingsWindow::buildEdgeGroup() {
  const QFont plain = plainOf(font());
  edgeGroup_ = named(new QGroupBox("Edge", this), "edgeGroup", boldOf(plain));
  const int rowTop = 18;
  // Stacked under the invert group even while that group is hidden.
  edgeGroup_->setGeometry(kGroupLeft, invertGroup_->y() + invertGroup_->height() + 4,
                          portGroup_->width(), rowTop + geometry_.rowPitch + 8);
  risingEdgeButton_ = named(new QRadioButton("Rising", edgeGroup_), "risingEdgeButton", plain);
  risingEdgeButton_->setGeometry(kInner, rowTop, risingEdgeButton_->sizeHint().width(),
                                 geometry_.rowPitch);
  fallingEdgeButton_ = named(new QRadioButton("Falling", edgeGroup_), "fallingEdgeButton", plain);
  fallingEdgeButton_->setGeometry(edgeGroup_->width() / 2, rowTop,
                                  fallingEdgeButton_->sizeHint().width(), geometry_.rowPitch);
  risingEdgeButton_->setChecked(true);
  edgeGroup_->hide();
}

void HardwareSettingsWindow::buildButtons() {
  okButton_ = named(new QPushButton("OK", this), "okButton", plainOf(font()));
  // OK is the default button, so Enter presses it; Cancel never becomes the default when it takes
  // the focus.
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  cancelButton_ = named(new QPushButton("Cancel", this), "cancelButton", plainOf(font()));
  cancelButton_->setAutoDefault(false);
}

void HardwareSettingsWindow::placeButtons() {
  // OK and Cancel follow the bottom edge, side by side in the middle.
  const int buttonWidth =
      std::max({75, okButton_->sizeHint().width(), cancelButton_->sizeHint().width()});
  // Both buttons sit kButtonGap above the bottom edge, centred with an 8-pixel gap between them:
  // in a 196-wide window with 75-wide buttons, left = (196 - 150 - 8) / 2 = 19.
  const int top = height() - kButtonGap - geometry_.buttonHeight;
  const int left = (width() - 2 * buttonWidth - 8) / 2;
  okButton_->setGeometry(left, top, buttonWidth, geometry_.buttonHeight);
  cancelButton_->setGeometry(left + buttonWidth + 8, top, buttonWidth, geometry_.buttonHeight);
}

}  // namespace sorvan::gui
