/*
 * Wraps a borrowed QPainter, which must outlive this object, and draws each schematic element in
 * one shared style of inks, pens and pixel-sized fonts. Each drawing method sets the pen it draws
 * with, and the brush where it fills, so calls can come in any order. Labels are placed by
 * anchoring a large fixed rectangle at a point and letting Qt's alignment flags place the text
 * inside it. Dimension and offset lines end in filled arrow heads, computed from a direction
 * angle.
 */
#include "gui/about/DiagramPainter.h"

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace sorvan::gui {
namespace {

// Signal lines are drawn heavier than boxes and wires. Hatch lines of data bands lie 7 pixels
// apart.
constexpr double kSignalWidth = 2.0;
constexpr double kBoxWidth = 1.6;
constexpr double kHatchStep = 7.0;
constexpr double kArrowLength = 8.0;
constexpr double kArrowHalfWidth = 3.5;
const QColor kInk(20, 20, 20);
const QColor kGuide(120, 120, 120);
const QColor kSeparator(160, 160, 160);

// The size is set in pixels, so text scales with the drawing's own pixel coordinates.
QFont diagramFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// Flat caps end a line exactly at its end points instead of half a pen width beyond them. Miter
// joins keep the corners of square waves sharp.
QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(colour, width, style);
  p.setCapStyle(Qt::FlatCap);
  p.setJoinStyle(Qt::MiterJoin);
  return p;
}

// The text rectangle of a label placed by `align` at `at`: wide and high enough for any label.
QRectF anchoredRect(QPointF at, Qt::Alignment align) {
  // A worked case: Qt::AlignRight | Qt::AlignBottom at (400, 300) gives (-200, -300, 600, 600), so
  // the text's bottom right corner lands on the anchor. With left and top alignment the anchor
  // stays the rectangle's top left.
  constexpr double kSize = 600.0;
  double x = at.x();
  if (align & Qt::AlignHCenter) x -= kSize / 2;
  if (align & Qt::AlignRight) x -= kSize;
  double y = at.y();
  if (align & Qt::AlignVCenter) y -= kSize / 2;
  if (align & Qt::AlignBottom) y -= kSize;
  return {x, y, kSize, kSize};
}

}  // namespace

// These render hints stay on the painter after this object is gone.
DiagramPainter::DiagramPainter(QPainter& painter) : p_(painter) {
  p_.setRenderHint(QPainter::Antialiasing);
  p_.setRenderHint(QPainter::TextAntialiasing);
}

// Drawing at a point puts the text's baseline at `at`.
void DiagramPainter::caption(QPointF at, const QString& text) {
  p_.setPen(kInk);
  p_.setFont(diagramFont(15, true));
  p_.drawText(at, text);
}

void DiagramPainter::label(QPointF at, const QString& text, Qt::Alignment align, bool bold) {
  p_.setPen(kInk);
  p_.setFont(diagramFont(13, bold));
  // The same flags place the rectangle and align the text inside it, so the text meets the anchor
  // at the requested edge.
  p_.drawText(anchoredRect(at, align), static_cast<int>(align), text);
}

void DiagramPainter::largeLabel(QPointF at, const QString& text) {
  p_.setPen(kInk);
  p_.setFont(diagramFont(18, true));
  p_.drawText(anchoredRect(at, Qt::AlignCenter), Qt::AlignCenter, text);
}

// Each edge adds two points at the same x, giving a vertical step. Example: x0 70, x1 425,
// starting low, edges {110} gives (70,low), (110,low), (110,high), (425,high). With no edges it is
// a flat line. Screen y grows downward, so `high` is the smaller y.
void DiagramPainter::squareWave(double x0, double x1, double low, double high, bool startHigh,
                                std::initializer_list<double> edges) {
  QPolygonF line;
  double level = startHigh ? high : low;
  line << QPointF(x0, level);
  for (double x : edges) {
    line << QPointF(x, level);
    // Exact comparison is sound here because `level` only ever holds one of the two values.
    level = level == high ? low : high;
    line << QPointF(x, level);
  }
  line << QPointF(x1, level);
  p_.setPen(pen(kInk, kSignalWidth));
  p_.setBrush(Qt::NoBrush);
  p_.drawPolyline(line);
}

void DiagramPainter::edgeWindow(double x0, double x1, double low, double high) {
  // With `high` above `low` on screen, the shaded rectangle spans exactly the gap between the
  // levels.
  p_.fillRect(QRectF(x0, high, x1 - x0, low - high), QColor(228, 228, 228));
  QPen dashed = pen(kInk, 1.0);
  dashed.setDashPattern({4.0, 3.0});
  p_.setPen(dashed);
  p_.drawLine(QPointF(x0, high), QPointF(x1, high));
  p_.drawLine(QPointF(x0, low), QPointF(x1, low));
  p_.setPen(pen(kInk, kSignalWidth));
  p_.drawLine(QPointF(x0, high), QPointF(x0, low));
  p_.drawLine(QPointF(x1, high), QPointF(x1, low));
}

void DiagramPainter::hatchedData(const QRectF& band) {
  // The clip is scoped by save and restore, so the outline drawn afterwards is not half cut away
  // by it.
  p_.save();
  p_.setClipRect(band);
  p_.setPen(pen(kInk, 1.0));
  const double h = band.height();
  // Each hatch line rises h over h, at 45 degrees. Starting h to the left of the band lets the
  // first lines cover its left corner, and the clip trims what falls outside.
  for (double x = band.left() - h; x < band.right(); x += kHatchStep) {
    p_.drawLine(QPointF(x, band.bottom()), QPointF(x + h, band.top()));
  }
  p_.restore();
  p_.setPen(pen(kInk, kSignalWidth));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(band);
}

void DiagramPainter::dimension(double x0, double x1, double y, const QString& text) {
  p_.setPen(pen(kInk, 1.0));
  p_.drawLine(QPointF(x0, y), QPointF(x1, y));
  // Angle pi points left and 0 points right, so both heads point outward at the ends.
  arrowHead(QPointF(x0, y), std::numbers::pi);
  arrowHead(QPointF(x1, y), 0.0);
  // The label hangs centred, 4 pixels under the line.
  label(QPointF((x0 + x1) / 2, y + 4), text, Qt::AlignHCenter | Qt::AlignTop);
}

void DiagramPainter::offset(double x0, double x1, double y, const QString& text) {
  p_.setPen(pen(kInk, 1.0));
  p_.drawLine(QPointF(x0, y), QPointF(x1, y));
  // The head points away from x0, so an offset with x1 < x0 (such as "-J") gets a left-pointing
  // head.
  arrowHead(QPointF(x1, y), x1 > x0 ? 0.0 : std::numbers::pi);
  label(QPointF((x0 + x1) / 2, y + 4), text, Qt::AlignHCenter | Qt::AlignTop);
}

void DiagramPainter::guide(double x, double y0, double y1) {
  p_.setPen(pen(kGuide, 1.0, Qt::DotLine));
  p_.drawLine(QPointF(x, y0), QPointF(x, y1));
}

void DiagramPainter::separator(QPointF from, QPointF to) {
  QPen dashed = pen(kSeparator, 1.0);
  dashed.setDashPattern({6.0, 4.0});
  p_.setPen(dashed);
  p_.drawLine(from, to);
}

void DiagramPainter::box(const QRectF& rect) {
  p_.setPen(pen(kInk, kBoxWidth));
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(rect);
}

void DiagramPainter::wire(std::initializer_list<QPointF> points) {
  p_.setPen(pen(kInk, kBoxWidth));
  p_.setBrush(Qt::NoBrush);
  p_.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

void DiagramPainter::junction(QPointF at) {
  p_.setPen(Qt::NoPen);
  p_.setBrush(kInk);
  p_.drawEllipse(at, 3.0, 3.0);
}

void DiagramPainter::ground(QPointF top) {
  p_.setPen(pen(kInk, kBoxWidth));
  // There are three strokes, 24, 15 and 6 wide, spaced 5 pixels apart downward and centred on
  // top.x().
  const double widths[] = {24.0, 15.0, 6.0};
  for (int i = 0; i < 3; ++i) {
    const double y = top.y() + 5.0 * i;
    p_.drawLine(QPointF(top.x() - widths[i] / 2, y), QPointF(top.x() + widths[i] / 2, y));
  }
}

void DiagramPainter::antenna(QPointF foot) {
  // The mast rises 36 pixels, and a triangle 26 wide and 20 tall sits on it with its apex on the
  // mast top.
  const double mast = 36.0;
  const QPointF top(foot.x(), foot.y() - mast);
  p_.setPen(pen(kInk, kBoxWidth));
  p_.setBrush(Qt::NoBrush);
  p_.drawLine(foot, top);
  p_.drawPolygon(
      QPolygonF({QPointF(top.x() - 13, top.y() - 20), QPointF(top.x() + 13, top.y() - 20), top}));
}

void DiagramPainter::socket(QPointF centre) {
  p_.setPen(pen(kInk, 1.2));
  // The white fill hides anything underneath, and a 1.5-pixel dot marks the centre.
  p_.setBrush(Qt::white);
  p_.drawEllipse(centre, 4.5, 4.5);
  p_.setPen(Qt::NoPen);
  p_.setBrush(kInk);
  p_.drawEllipse(centre, 1.5, 1.5);
}

void DiagramPainter::polygon(std::initializer_list<QPointF> points, const QColor& fill) {
  p_.setPen(pen(kInk, kBoxWidth));
  p_.setBrush(fill);
  p_.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

// `direction` is in radians with screen y downward. Example: tip (100,50) at 0 gives back (92,50)
// and side (0,3.5), so the triangle is (100,50), (92,53.5), (92,46.5).
void DiagramPainter::arrowHead(QPointF tip, double direction) {
  const double c = std::cos(direction);
  const double s = std::sin(direction);
  const QPointF back(tip.x() - kArrowLength * c, tip.y() - kArrowLength * s);
  const QPointF side(-kArrowHalfWidth * s, kArrowHalfWidth * c);
  p_.setPen(Qt::NoPen);
  p_.setBrush(kInk);
  p_.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

}  // namespace sorvan::gui
