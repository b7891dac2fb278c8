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

#include "gui/module/TfrmHardware.h"

namespace {

// The designed sizes act as minimums: each Geometry value is the larger of these and what the font
// needs.
constexpr int kDesignedClientWidth = 196;
constexpr int kDesignedGroupWidth = 189;
constexpr int kDesignedGroupHeight = 240;
constexpr int kDesignedRowPitch = 16;
constexpr int kDesignedTopRowHeight = 28;
constexpr int kGroupLeft = 3;
constexpr int kDesignedTopRowTop = 16;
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

// Sets the name and font and hands the widget back, so one expression creates, names and styles a
// child.
template <typename W>
W* named(W* widget, const char* name, const QFont& font) {
  widget->setObjectName(name);
  widget->setFont(font);
  return widget;
}

// A throwaway button is measured for every label COM1..COM12, since its size hint includes the
// radio indicator as well as the text; the widest one sets the button column.
int radioWidth(const QFont& font) {
  QRadioButton probe;
  probe.setFont(font);
  int widest = 0;
  for (int port = 1; port <= TfrmHardware::kPortCount; ++port) {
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
  // Four spare pixels keep the widest answer from touching the label's edge.
  return widest + 4;
}

int buttonHeight(const QFont& font) {
  QPushButton probe("Auto find");
  probe.setFont(font);
  return std::max(22, probe.sizeHint().height());
}

}  // namespace

// Example with a plain font 13 pixels high and 22-pixel buttons: rowPitch max(16,15)=16,
// topRowHeight max(28,26)=28, topRowTop 16, firstPortTop 16+28+2=46, groupHeight max(240,
// 46+12*16+2=240)=240, the designed layout exactly; a 16-pixel font gives rowPitch 18 and
// groupHeight 264.
TfrmHardware::Geometry TfrmHardware::geometryFor(const QFont& font) {
  const QFont plain = plainOf(font);
  Geometry g;
  g.rowPitch = std::max(kDesignedRowPitch, QFontMetrics(plain).height() + 2);
  g.topRowHeight = std::max(kDesignedTopRowHeight, buttonHeight(plain) + 4);
  g.topRowTop = std::max(kDesignedTopRowTop, QFontMetrics(boldOf(plain)).height() + 2);
  g.firstPortTop = g.topRowTop + g.topRowHeight + 2;
  g.radioWidth = radioWidth(plain);
  // The group holds the inner margin, the radio column, a 4-pixel gap that buildPortRows also
  // uses, the answer column and the right margin.
  g.groupWidth =
      std::max(kDesignedGroupWidth, kInner + g.radioWidth + 4 + answerWidth(plain) + kInner);
  g.groupHeight = std::max(kDesignedGroupHeight, g.firstPortTop + kPortCount * g.rowPitch + 2);
  // The group starts 3 pixels in and keeps 4 spare on the right: 3+189+4 is the designed 196.
  g.clientWidth = std::max(kDesignedClientWidth, kGroupLeft + g.groupWidth + 4);
  g.buttonHeight = buttonHeight(plain);
  return g;
}

void TfrmHardware::buildComGroup() {
  grbCom = new QGroupBox("COM port", this);
  grbCom->setObjectName("grbCom");
  // Children of the group would inherit this bold font, which is why each child is given a plain
  // font explicitly.
  grbCom->setFont(boldOf(font()));
  grbCom->setGeometry(kGroupLeft, 0, geometry_.groupWidth, geometry_.groupHeight);
  buildTopRow();
  buildPortRows();
}

void TfrmHardware::buildTopRow() {
  const QFont plain = plainOf(font());
  // The group's geometry must be set before this runs, since the row widths are taken from it.
  const int groupWidth = grbCom->width();
  Shape1 = named(new QFrame(grbCom), "Shape1", plain);
  QPalette shade = Shape1->palette();
  shade.setColor(QPalette::Window, QColor(226, 224, 225));  // colour value 14803170
  Shape1->setPalette(shade);
  Shape1->setAutoFillBackground(true);
  Shape1->setGeometry(2, geometry_.topRowTop, groupWidth - 4, geometry_.topRowHeight);

  butFind = named(new QPushButton("Auto find", grbCom), "butFind", plain);
  const int findWidth = std::max(75, butFind->sizeHint().width());
  const int rowHeight = geometry_.buttonHeight;
  // The button is centred in the shaded row: with heights 28 and 22 its top is 16+3=19.
  const int rowTop = geometry_.topRowTop + (geometry_.topRowHeight - rowHeight) / 2;
  butFind->setGeometry(kInner, rowTop, findWidth, rowHeight);

  QFont helpFont = boldOf(plain);
  helpFont.setUnderline(true);
  lblAide = named(new QLabel("?", grbCom), "lblAide", helpFont);
  QPalette blue = lblAide->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  lblAide->setPalette(blue);
  lblAide->setCursor(Qt::PointingHandCursor);
  lblAide->setAlignment(Qt::AlignCenter);
  // The help mark sits 6 pixels right of Auto find and is as wide as "?" plus 8.
  const int helpLeft = kInner + findWidth + 6;
  const int helpWidth = QFontMetrics(helpFont).horizontalAdvance("?") + 8;
  lblAide->setGeometry(helpLeft, rowTop, helpWidth, rowHeight);
  // eventFilter turns a left-button release on this label into the help message.
  lblAide->installEventFilter(this);

  lblVersion = named(new QLabel("Version", grbCom), "lblVersion", boldOf(plain));
  lblVersion->setAlignment(Qt::AlignCenter);
  const int versionLeft = helpLeft + helpWidth + 4;
  lblVersion->setGeometry(versionLeft, rowTop, groupWidth - kInner - versionLeft, rowHeight);
  // eventFilter turns a double-click on this label into the version message.
  lblVersion->installEventFilter(this);
}

void TfrmHardware::buildPortRows() {
  const QFont plain = plainOf(font());
  const int labelLeft = kInner + geometry_.radioWidth + 4;
  const int labelWidth = grbCom->width() - labelLeft - 6;
  for (int port = 1; port <= kPortCount; ++port) {
    // Example with the default sizes: port 3 starts at 46+2*16=78.
    const int top = geometry_.firstPortTop + (port - 1) * geometry_.rowPitch;
    const QByteArray name = QByteArray::number(port);
    auto* button = new QRadioButton("COM" + QString::number(port), grbCom);
    button->setObjectName("chkCOM" + name);
    button->setFont(plain);
    // eventFilter adds one to this Tag to get back the port number it passes to chkCOMxMouseDown.
    button->setProperty("Tag", port - 1);
    button->setGeometry(kInner, top, geometry_.radioWidth, geometry_.rowPitch);
    // The filter catches mouse presses so that pressing an enabled port button also tests that
    // port.
    button->installEventFilter(this);
    chkCOM[port] = button;

    auto* label = new QLabel("-", grbCom);
    label->setObjectName("lblCOM" + name);
    label->setFont(plain);
    label->setGeometry(labelLeft, top, labelWidth, geometry_.rowPitch);
    lblCOM[port] = label;
  }
  // The port buttons share one parent and are exclusive among themselves, so COM1 starts as the
  // only checked one.
  chkCOM[1]->setChecked(true);
}

void TfrmHardware::buildInvertGroup() {
  const QFont plain = plainOf(font());
  const int pitch = geometry_.rowPitch + 4;
  grbInvert = named(new QGroupBox("Invert", this), "grbInvert", boldOf(plain));
  // The height holds the header row at 16 and four rows one pitch apart starting a pitch below it,
  // whose last bottom is 16+5*pitch, plus 8 pixels of margin.
  grbInvert->setGeometry(kGroupLeft, grbCom->height() + 4, grbCom->width(), 16 + 5 * pitch + 8);
  const int noLeft = 70;
  const int yesLeft = 120;
  auto* no = named(new QLabel("No", grbInvert), "lblNo", plain);
  no->setGeometry(noLeft, 16, 40, geometry_.rowPitch);
  auto* yes = named(new QLabel("Yes", grbInvert), "lblYes", plain);
  yes->setGeometry(yesLeft, 16, 40, geometry_.rowPitch);
  for (int row = 1; row <= 4; ++row) {
    const int top = 16 + row * pitch;
    const QString number = QString::number(row);
    auto* caption = new QLabel("Cha" + number + " :", grbInvert);
    caption->setFont(plain);
    caption->setGeometry(kInner, top, noLeft - kInner, geometry_.rowPitch);
    // All eight radios share grbInvert, so without a group per row they would all be exclusive
    // with one another; each group pairs only one row's No and Yes.
    auto* group = new QButtonGroup(grbInvert);
    chkChaNo[row] = new QRadioButton(grbInvert);
    chkChaNo[row]->setObjectName("chkCha" + number + "No");
    chkChaNo[row]->setGeometry(noLeft, top, 30, geometry_.rowPitch);
    chkChaYes[row] = new QRadioButton(grbInvert);
    chkChaYes[row]->setObjectName("chkCha" + number + "Yes");
    chkChaYes[row]->setGeometry(yesLeft, top, 30, geometry_.rowPitch);
    group->addButton(chkChaNo[row]);
    group->addButton(chkChaYes[row]);
    chkChaNo[row]->setChecked(true);
  }
  // Hidden by default; FormShow fits the window to whichever groups are visible.
  grbInvert->hide();
}

void TfrmHardware::buildEdgeGroup() {
  const QFont plain = plainOf(font());
  grbEdge = named(new QGroupBox("Edge", this), "grbEdge", boldOf(plain));
  const int rowTop = 18;
  // The edge group is placed below the invert group even when that group is hidden.
  grbEdge->setGeometry(kGroupLeft, grbInvert->y() + grbInvert->height() + 4, grbCom->width(),
                       rowTop + geometry_.rowPitch + 8);
  chkRising = named(new QRadioButton("Rising", grbEdge), "chkRising", plain);
  chkRising->setGeometry(kInner, rowTop, chkRising->sizeHint().width(), geometry_.rowPitch);
  chkFalling = named(new QRadioButton("Falling", grbEdge), "chkFalling", plain);
  // Falling starts at half the group width, whatever the width of Rising.
  chkFalling->setGeometry(grbEdge->width() / 2, rowTop, chkFalling->sizeHint().width(),
                          geometry_.rowPitch);
  chkRising->setChecked(true);
  grbEdge->hide();
}

void TfrmHardware::buildButtons() {
  butOK = named(new QPushButton("OK", this), "butOK", plainOf(font()));
  // OK is the default button, so Enter presses it; Cancel is kept from becoming the default when
  // it has focus.
  butOK->setDefault(true);
  butOK->setAutoDefault(true);
  butCancel = named(new QPushButton("Cancel", this), "butCancel", plainOf(font()));
  butCancel->setAutoDefault(false);
}

void TfrmHardware::placeButtons() {
  // OK and Cancel follow the bottom edge, side by side in the middle.
  const int buttonWidth = std::max({75, butOK->sizeHint().width(), butCancel->sizeHint().width()});
  // This uses the current height, so it must run after the window is sized; resizeEvent calls it
  // again on each resize.
  const int top = height() - kButtonGap - geometry_.buttonHeight;
  // Example: width 196 and buttons 75 wide give left (196-150-8)/2=19, and Cancel starts at
  // 19+83=102.
  const int left = (width() - 2 * buttonWidth - 8) / 2;
  butOK->setGeometry(left, top, buttonWidth, geometry_.buttonHeight);
  butCancel->setGeometry(left + buttonWidth + 8, top, buttonWidth, geometry_.buttonHeight);
}
