/*
 * Builds and styles the windows' controls on top of makeControl, which gives each control its
 * window's plain font. The builders then place controls by pixel geometry, and the colour helpers
 * rewrite palette roles so that a field shows as open to editing or not.
 */
#include "gui/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

namespace sorvan::gui {

namespace {

constexpr int kComboHeight = 21;

}  // namespace

void setButtonFace(QWidget* field) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, p.color(QPalette::Button));
  field->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* l = makeControl<QLabel>(parent, nullptr, text);
  l->move(x, y);
  l->resize(l->sizeHint());
  return l;
}

QLabel* makeHelpLabel(QWidget* parent, const char* name, int x, int y) {
  auto* l = makeControl<QLabel>(parent, name, QStringLiteral("?"));
  QFont f = l->font();
  f.setBold(true);
  f.setUnderline(true);
  l->setFont(f);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::blue);
  l->setPalette(p);
  l->setCursor(Qt::WhatsThisCursor);
  l->move(x, y);
  l->resize(l->sizeHint());
  return l;
}

int afterCaption(const QGroupBox* box, int x) {
  const QFontMetrics metrics(box->font());
  // The caption is taken to start 10 pixels in and to need 6 more after its text. With a 50-pixel
  // caption and an x of 40, the result is max(40, 66) = 66.
  return std::max(x, 10 + metrics.horizontalAdvance(box->title()) + 6);
}

QLineEdit* makeReadOnlyEdit(QWidget* parent, const char* name, const QRect& geometry) {
  auto* edit = makeControl<QLineEdit>(parent, name);
  edit->setGeometry(geometry);
  edit->setReadOnly(true);
  setButtonFace(edit);
  return edit;
}

QComboBox* makeDropDown(QWidget* parent, const char* name, int x, int y, int width) {
  auto* combo = makeControl<QComboBox>(parent, name);
  placeDropDown(combo, x, y, width);
  return combo;
}

void placeDropDown(QComboBox* combo, int x, int y, int width) {
  combo->setGeometry(x, y, width, kComboHeight);
  combo->setEnabled(false);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text,
                        const QRect& geometry, bool enabled) {
  auto* b = makeControl<QPushButton>(parent, name, text);
  b->setGeometry(geometry);
  b->setEnabled(enabled);
  // Without auto-default, the button does not become the dialog's default when it gets focus, so
  // Enter does not press it.
  b->setAutoDefault(false);
  return b;
}

QFont monospaceFont(int pointSize) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  // When the font matcher gives a face without fixed pitch, the system's fixed font replaces it.
  // The point size is set afterwards, so both paths get the requested size.
  if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPointSize(pointSize);
  f.setBold(false);  // not the bold of the panel's caption
  return f;
}

void paintField(QWidget* field, bool windowColour) {
  const QPalette& standard = QApplication::palette();
  // The colour comes from the application palette, not the field's own, so an earlier repaint of
  // the field cannot carry over. It is written into all three colour groups so that a disabled or
  // unfocused field keeps it.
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

void makeCaptionBold(QGroupBox* box) {
  // Starts from the top-level window's font, so the caption is the window's face in bold. A box
  // without a parent falls back to its own font.
  QFont f = box->parentWidget() != nullptr ? box->parentWidget()->window()->font() : box->font();
  f.setBold(true);
  box->setFont(f);
}

}  // namespace sorvan::gui
