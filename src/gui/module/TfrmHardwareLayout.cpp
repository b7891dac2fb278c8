// Building the components of the hardware settings window. Positions follow the designed
// pixel layout (rows 16 pixels apart); widths follow the font, so that the texts the window
// shows are never clipped with the wider fonts of a Linux desktop.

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

constexpr int kDesignedClientWidth = 196;
constexpr int kComGroupLeft = 3;
constexpr int kComGroupHeight = 240;
constexpr int kDesignedGroupWidth = 189;
constexpr int kTopRowTop = 16;
constexpr int kTopRowHeight = 28;
constexpr int kFirstPortTop = 46;
constexpr int kRowPitch = 16;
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

template <typename W>
W* named(W* widget, const char* name, const QFont& font) {
  widget->setObjectName(name);
  widget->setFont(font);
  return widget;
}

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
  return widest + 4;
}

}  // namespace

int TfrmHardware::designedClientWidth() const {
  const int groupWidth =
      kInner + radioWidth(plainOf(font())) + 4 + answerWidth(plainOf(font())) + kInner;
  return std::max(kDesignedClientWidth, kComGroupLeft + groupWidth + 4);
}

void TfrmHardware::buildComGroup() {
  const int groupWidth = std::max(kDesignedGroupWidth, designedClientWidth() - kComGroupLeft - 4);
  grbCom = new QGroupBox("COM port", this);
  grbCom->setObjectName("grbCom");
  grbCom->setFont(boldOf(font()));
  grbCom->setGeometry(kComGroupLeft, 0, groupWidth, kComGroupHeight);
  buildTopRow();
  buildPortRows();
}

void TfrmHardware::buildTopRow() {
  const QFont plain = plainOf(font());
  const int groupWidth = grbCom->width();
  Shape1 = named(new QFrame(grbCom), "Shape1", plain);
  QPalette shade = Shape1->palette();
  shade.setColor(QPalette::Window, QColor(226, 224, 225));  // colour value 14803170
  Shape1->setPalette(shade);
  Shape1->setAutoFillBackground(true);
  Shape1->setGeometry(2, kTopRowTop, groupWidth - 4, kTopRowHeight);

  butFind = named(new QPushButton("Auto find", grbCom), "butFind", plain);
  const int findWidth = std::max(75, butFind->sizeHint().width());
  const int rowHeight = std::min(kTopRowHeight - 4, std::max(22, butFind->sizeHint().height()));
  const int rowTop = kTopRowTop + (kTopRowHeight - rowHeight) / 2;
  butFind->setGeometry(kInner, rowTop, findWidth, rowHeight);

  QFont helpFont = boldOf(plain);
  helpFont.setUnderline(true);
  lblAide = named(new QLabel("?", grbCom), "lblAide", helpFont);
  QPalette blue = lblAide->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  lblAide->setPalette(blue);
  lblAide->setCursor(Qt::PointingHandCursor);
  lblAide->setAlignment(Qt::AlignCenter);
  const int helpLeft = kInner + findWidth + 6;
  const int helpWidth = QFontMetrics(helpFont).horizontalAdvance("?") + 8;
  lblAide->setGeometry(helpLeft, rowTop, helpWidth, rowHeight);
  lblAide->installEventFilter(this);

  lblVersion = named(new QLabel("Version", grbCom), "lblVersion", boldOf(plain));
  lblVersion->setAlignment(Qt::AlignCenter);
  const int versionLeft = helpLeft + helpWidth + 4;
  lblVersion->setGeometry(versionLeft, rowTop, groupWidth - kInner - versionLeft, rowHeight);
  lblVersion->installEventFilter(this);
}

void TfrmHardware::buildPortRows() {
  const QFont plain = plainOf(font());
  const int buttonWidth = radioWidth(plain);
  const int labelLeft = kInner + buttonWidth + 4;
  const int labelWidth = grbCom->width() - labelLeft - 6;
  for (int port = 1; port <= kPortCount; ++port) {
    const int top = kFirstPortTop + (port - 1) * kRowPitch;
    const QByteArray name = QByteArray::number(port);
    auto* button = new QRadioButton("COM" + QString::number(port), grbCom);
    button->setObjectName("chkCOM" + name);
    button->setFont(plain);
    button->setProperty("Tag", port - 1);
    button->setGeometry(kInner, top, buttonWidth, kRowPitch);
    button->installEventFilter(this);
    chkCOM[port] = button;

    auto* label = new QLabel("-", grbCom);
    label->setObjectName("lblCOM" + name);
    label->setFont(plain);
    label->setGeometry(labelLeft, top, labelWidth, kRowPitch);
    lblCOM[port] = label;
  }
  chkCOM[1]->setChecked(true);
}

void TfrmHardware::buildInvertGroup() {
  const QFont plain = plainOf(font());
  grbInvert = named(new QGroupBox("Invert", this), "grbInvert", boldOf(plain));
  grbInvert->setGeometry(kComGroupLeft, kComGroupHeight + 4, grbCom->width(), 110);
  const int noLeft = 70;
  const int yesLeft = 120;
  auto* no = named(new QLabel("No", grbInvert), "lblNo", plain);
  no->setGeometry(noLeft, 16, 40, kRowPitch);
  auto* yes = named(new QLabel("Yes", grbInvert), "lblYes", plain);
  yes->setGeometry(yesLeft, 16, 40, kRowPitch);
  for (int row = 1; row <= 4; ++row) {
    const int top = 16 + row * 20;
    const QString number = QString::number(row);
    auto* caption = new QLabel("Cha" + number + " :", grbInvert);
    caption->setFont(plain);
    caption->setGeometry(kInner, top, noLeft - kInner, kRowPitch);
    auto* group = new QButtonGroup(grbInvert);
    chkChaNo[row] = new QRadioButton(grbInvert);
    chkChaNo[row]->setObjectName("chkCha" + number + "No");
    chkChaNo[row]->setGeometry(noLeft, top, 30, kRowPitch);
    chkChaYes[row] = new QRadioButton(grbInvert);
    chkChaYes[row]->setObjectName("chkCha" + number + "Yes");
    chkChaYes[row]->setGeometry(yesLeft, top, 30, kRowPitch);
    group->addButton(chkChaNo[row]);
    group->addButton(chkChaYes[row]);
    chkChaNo[row]->setChecked(true);
  }
  grbInvert->hide();
}

void TfrmHardware::buildEdgeGroup() {
  const QFont plain = plainOf(font());
  grbEdge = named(new QGroupBox("Edge", this), "grbEdge", boldOf(plain));
  grbEdge->setGeometry(kComGroupLeft, grbInvert->geometry().bottom() + 4, grbCom->width(), 44);
  chkRising = named(new QRadioButton("Rising", grbEdge), "chkRising", plain);
  chkRising->setGeometry(kInner, 18, chkRising->sizeHint().width(), kRowPitch + 2);
  chkFalling = named(new QRadioButton("Falling", grbEdge), "chkFalling", plain);
  chkFalling->setGeometry(grbEdge->width() / 2, 18, chkFalling->sizeHint().width(), kRowPitch + 2);
  chkRising->setChecked(true);
  grbEdge->hide();
}

void TfrmHardware::buildButtons() {
  butOK = named(new QPushButton("OK", this), "butOK", font());
  butOK->setDefault(true);
  butOK->setAutoDefault(true);
  butCancel = named(new QPushButton("Cancel", this), "butCancel", font());
  butCancel->setAutoDefault(false);
}

void TfrmHardware::placeButtons() {
  // OK and Cancel follow the bottom edge, side by side in the middle.
  const int buttonWidth = std::max({75, butOK->sizeHint().width(), butCancel->sizeHint().width()});
  const int buttonHeight = std::min(24, std::max(22, butOK->sizeHint().height()));
  const int top = height() - kButtonGap - buttonHeight;
  const int left = (width() - 2 * buttonWidth - 8) / 2;
  butOK->setGeometry(left, top, buttonWidth, buttonHeight);
  butCancel->setGeometry(left + buttonWidth + 8, top, buttonWidth, buttonHeight);
}
