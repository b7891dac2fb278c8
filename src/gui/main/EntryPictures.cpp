/*
 * Paints the catalogue's small pictures with QPainter each time one is asked for; nothing is
 * cached. The two tiles share one routine that differs only in letter and colour, and the two
 * arrows share one path, with the down arrow drawn as the up path mirrored top to bottom.
 */
#include "gui/main/EntryPictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>

namespace sorvan::gui {

namespace {

constexpr int kTileSize = 16;
constexpr int kArrowWidth = 17;
constexpr int kArrowHeight = 25;

QPixmap tilePicture(const QString& letter, const QColor& tile) {
  QPixmap picture(kTileSize, kTileSize);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  // Only the outline is smoothed; the letter stays crisp at this size.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(tile);
  // The outline's rect starts at the top-left corner with 3-pixel corner radii; the white fill
  // stays wherever the outline and tile colour do not reach.
  painter.drawRoundedRect(QRect(0, 0, 14, 14), 3, 3);

  QFont font("Arial");
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // The letter is centred in a box one pixel inside the outline's rect.
  painter.drawText(QRect(1, 1, 13, 13), Qt::AlignCenter, letter);
  return picture;
}

// A filled arrow: a triangle head and a shaft, pointing up; `down` flips it.
QPixmap arrowPicture(bool down) {
  QPixmap picture(kArrowWidth, kArrowHeight);
  // Unlike the tiles, the arrow's background is transparent, so only the arrow itself covers what
  // lies behind it.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (down) {
    // The flip maps y to 24 - y: the tip at y 1 lands at 23, and the shaft's end at 23 lands at 1,
    // so the same path fits the 25-pixel height either way.
    painter.translate(0, kArrowHeight - 1);
    painter.scale(1, -1);
  }
  QPainterPath arrow;
  // The tip sits at (8.5, 1), the head's wings reach x 1 and 16 at y 11, and the shaft, 6 pixels
  // wide from x 5.5 to 11.5, runs down to y 23.
  arrow.moveTo(8.5, 1);
  arrow.lineTo(16, 11);
  arrow.lineTo(11.5, 11);
  arrow.lineTo(11.5, 23);
  arrow.lineTo(5.5, 23);
  arrow.lineTo(5.5, 11);
  arrow.lineTo(1, 11);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(0, 0, 0x80), 1));
  painter.setBrush(QColor(0x40, 0x80, 0xE0));
  painter.drawPath(arrow);
  return picture;
}

}  // namespace

QPixmap frameTilePicture() {
  return tilePicture("F", QColor(0xC0, 0xE0, 0x80));
}

QPixmap scriptTilePicture() {
  return tilePicture("S", QColor(0xFF, 0xFF, 0x00));
}

QPixmap upArrowPicture() {
  return arrowPicture(false);
}

QPixmap downArrowPicture() {
  return arrowPicture(true);
}

}  // namespace sorvan::gui
