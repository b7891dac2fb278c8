/*
 * Builds a fixed-size dialog from top to bottom: two read-only version fields, a Close button
 * pinned to the bottom, and a raised bevel filling the space between them with two contact blocks.
 * The fields and the button are built first because their returned y positions bound the bevel.
 * Each block is a logo panel followed by two heading-and-link pairs, in rows sized from the font
 * height, and all headings share one font shrunk to fit the bevel. The version texts are read last
 * and replace the "-" placeholders unless the file cannot be read.
 */
#include "gui/about/AboutWindow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSvgWidget>
#include <algorithm>
#include <tuple>

#include "gui/Controls.h"
#include "gui/QtText.h"
#include "gui/about/ContactAddresses.h"
#include "gui/about/LinkLabel.h"
#include "platform/ProgramPath.h"
#include "platform/VersionFile.h"

namespace sorvan::gui {
namespace {

// Client size in pixels; every control below is placed by absolute coordinates inside it.
constexpr int kClientWidth = 278;
constexpr int kClientHeight = 387;
constexpr int kMargin = 8;
constexpr int kFieldX = 72;      // the version fields and the links start here
constexpr int kInnerMargin = 8;  // inside the bevel
constexpr int kLogoWidth = 157;
constexpr int kLogoHeight = 34;
constexpr int kLogoBorder = 2;

// One maker's contacts: its logo, then its mail and web links, each under a bold heading.
struct ContactBlock {
  const char* logo;
  const char* mailHeading;
  const char* mailName;
  const char* mailAddress;
  const char* mailSubject;
  const char* webName;
  const char* webAddress;
};

// The order sets the layout: the first block goes in the upper part of the bevel and the second
// below it.
const ContactBlock kBlocks[] = {
    {":/logos/maker-logo.svg", "To contact hotline for technical questions :", "supportMailLink",
     contacts::kSupportMail, "Question", "supportWebLink", contacts::kSupportWeb},
    {":/logos/commercial-logo.svg", "To contact commercial service :", "salesMailLink",
     contacts::kSalesMail, "[Dovo]", "salesWebLink", contacts::kSalesWeb},
};

QUrl mailTarget(const char* address, const char* subject) {
  return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(address) + QStringLiteral("?subject=") +
              QString::fromUtf8(subject) + QStringLiteral("&body=..."));
}

// A text row is the font's line height plus 4 pixels, so rows grow with a larger font.
int rowHeight(const QWidget* widget) {
  return widget->fontMetrics().height() + 4;
}

const char* const kWebHeading = "To visit web site :";

// The headings' bold font, narrowed and then made smaller until the longest heading fits the
// bevel: fonts wider than the original 8-point face would cut it off.
QFont headingFont(const QWidget* bevel) {
  QFont bold = bevel->font();
  bold.setBold(true);
  const int room = bevel->width() - 2 * kInnerMargin;
  const auto widest = [&bold] {
    const QFontMetrics metrics(bold);
    int width = metrics.horizontalAdvance(QString::fromLatin1(kWebHeading));
    for (const ContactBlock& block : kBlocks) {
      width = std::max(width, metrics.horizontalAdvance(QString::fromLatin1(block.mailHeading)));
    }
    return width;
  };
  // The first step switches to condensed, and each later step takes off half a point. From 8
  // points the sizes run 7.5, 7, 6.5, 6, and the loop stops at 6 points even if the widest heading
  // still does not fit.
  while (widest() > room && bold.pointSizeF() > 6) {
    if (bold.stretch() != QFont::Condensed) {
      bold.setStretch(QFont::Condensed);
    } else {
      bold.setPointSizeF(bold.pointSizeF() - 0.5);
    }
  }
  return bold;
}

void addHeading(QWidget* parent, const char* text, const QFont& font, int y) {
  QLabel* heading = makeLabel(parent, QString::fromLatin1(text), kInnerMargin, y);
  heading->setFont(font);
  // Sized again after the bold font is set, because makeLabel sized the label for the plain font.
  heading->resize(heading->sizeHint());
}

void addLink(QWidget* parent, const char* caption, const char* name, const char* address,
             const QUrl& target, int y) {
  makeLabel(parent, QString::fromLatin1(caption), kInnerMargin + 8, y);
  auto* link = new LinkLabel(QString::fromUtf8(address), target, parent);
  link->setObjectName(QString::fromLatin1(name));
  // The bevel is itself kMargin in from the window, so a link at kFieldX - kMargin inside it lines
  // up with the version fields at kFieldX.
  link->move(kFieldX - kMargin, y);
  link->resize(link->sizeHint());
}

int logoPanelHeight() {
  return kLogoHeight + 2 * kLogoBorder;
}

void addLogo(QWidget* parent, const char* resource, int y) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);
  // Centred in its parent. For the 262-pixel bevel, x is (262 - 157) / 2 - 2 = 50, and the panel
  // is 161 by 38.
  panel->setGeometry((parent->width() - kLogoWidth) / 2 - kLogoBorder, y,
                     kLogoWidth + 2 * kLogoBorder, logoPanelHeight());
  auto* logo = new QSvgWidget(QString::fromLatin1(resource), panel);
  logo->setGeometry(kLogoBorder, kLogoBorder, kLogoWidth, kLogoHeight);
}

int blockHeight(const QWidget* parent) {
  // Must match addBlock's layout: the logo panel, a 4-pixel gap and four rows.
  return logoPanelHeight() + 4 + 4 * rowHeight(parent);
}

void addBlock(QWidget* parent, const ContactBlock& block, const QFont& headings, int y) {
  const int row = rowHeight(parent);
  addLogo(parent, block.logo, y);
  y += logoPanelHeight() + 4;
  addHeading(parent, block.mailHeading, headings, y);
  addLink(parent, "Mail to :", block.mailName, block.mailAddress,
          mailTarget(block.mailAddress, block.mailSubject), y + row);
  addHeading(parent, kWebHeading, headings, y + 2 * row);
  addLink(parent, "Web :", block.webName, block.webAddress,
          QUrl(QString::fromUtf8(block.webAddress)), y + 3 * row);
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : AboutWindow(platform::programFile(), parent) {}

AboutWindow::AboutWindow(const std::string& programPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("aboutWindow");
  setWindowTitle("Version and Contacts");
  QFont windowFont = font();  // the program's windows use an 8-point font
  windowFont.setPointSize(8);
  setFont(windowFont);
  setFixedSize(kClientWidth, kClientHeight);
  const int contactsTop = buildVersionFields() + kMargin;
  buildContacts(contactsTop, buildCloseButton() - kMargin);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centred on the primary screen's available area; without a screen, the dialog keeps its
    // default position.
    move(screen->availableGeometry().center() - rect().center());
  }
  showVersionOf(programPath);
}

void AboutWindow::showVersionOf(const std::string& path) {
  const about::VersionTexts texts = platform::readVersionTexts(path);
  if (texts.source == about::VersionSource::Unreadable) return;
  versionEdit_->setText(toQt(texts.version));
  commentEdit_->setText(toQt(texts.comment));
}

int AboutWindow::buildVersionFields() {
  // Field height is the font's line height plus 6, and each row adds 4 more. With a 13-pixel font,
  // the two rows end at 8 + 2 × 23 = 54, which is returned.
  const int height = fontMetrics().height() + 6;
  const int width = kClientWidth - kFieldX - kMargin;
  int y = kMargin;
  for (auto [caption, name, field] : {std::tuple("Version :", "versionEdit", &versionEdit_),
                                      std::tuple("Comment :", "commentEdit", &commentEdit_)}) {
    makeLabel(this, QString::fromLatin1(caption), kMargin, y + 3);
    *field = makeReadOnlyEdit(this, name, QRect(kFieldX, y, width, height));
    (*field)->setFrame(false);
    (*field)->setText(QStringLiteral("-"));
    y += height + 4;
  }
  return y;
}

void AboutWindow::buildContacts(int top, int bottom) {
  auto* bevel = new QFrame(this);
  bevel->setObjectName("contactBevel");
  bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bevel->setGeometry(kMargin, top, kClientWidth - 2 * kMargin, bottom - top);
  // The two blocks share the bevel's height with even gaps above, between and below.
  const int gap = (bevel->height() - 2 * blockHeight(bevel)) / 3;
  const QFont headings = headingFont(bevel);
  addBlock(bevel, kBlocks[0], headings, gap);
  addBlock(bevel, kBlocks[1], headings, 2 * gap + blockHeight(bevel));
}

int AboutWindow::buildCloseButton() {
  // At least 25 pixels high, taller when the font needs it. The button's top is returned so that
  // the bevel ends above it.
  const int height = std::max(25, fontMetrics().height() + 10);
  const int y = kClientHeight - kMargin - height;
  QPushButton* close =
      makeButton(this, "closeButton", "Close", QRect((kClientWidth - 75) / 2, y, 75, height));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  return y;
}

}  // namespace sorvan::gui
