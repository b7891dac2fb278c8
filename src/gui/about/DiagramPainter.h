#pragma once
// The drawing vocabulary of the schematic: captions, labels, square waves, hatched data,
// dimension arrows, guides, separators and circuit symbols, in one consistent style.

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <initializer_list>

namespace sorvan::gui {

class DiagramPainter {
 public:
  explicit DiagramPainter(QPainter& painter);

  // A figure's caption, bold, its baseline starting at `at`.
  void caption(QPointF at, const QString& text);
  // A label placed by `align` relative to `at` (horizontally left, centre or right; vertically
  // top, centre or bottom), in the label font or the bold one.
  void label(QPointF at, const QString& text, Qt::Alignment align, bool bold = false);
  void largeLabel(QPointF at, const QString& text);

  // A logic line from x0 to x1 between the levels `low` and `high` (screen y), starting high
  // or low and changing level at each x of `edges`.
  void squareWave(double x0, double x1, double low, double high, bool startHigh,
                  std::initializer_list<double> edges);
  // Where an edge may fall: from x0 to x1 the line may be at either level, shaded, with the
  // earliest and the latest edge.
  void edgeWindow(double x0, double x1, double low, double high);
  // Data on a line: the band between the two levels, closed at both ends, hatched.
  void hatchedData(const QRectF& band);
  // A dimension: a thin line from x0 to x1 at y with an arrow head at each end, and its label
  // under it.
  void dimension(double x0, double x1, double y, const QString& text);
  // A dimension from x0 to x1 with one arrow head, at x1.
  void offset(double x0, double x1, double y, const QString& text);
  // A thin dotted vertical line that ties an instant across several lines.
  void guide(double x, double y0, double y1);
  // The dashed grey line between figures.
  void separator(QPointF from, QPointF to);

  void box(const QRectF& rect);
  void wire(std::initializer_list<QPointF> points);
  void junction(QPointF at);
  // Ground symbol hanging under `top`.
  void ground(QPointF top);
  // Antenna standing on `foot`.
  void antenna(QPointF foot);
  // A socket of a female connector.
  void socket(QPointF centre);
  void polygon(std::initializer_list<QPointF> points, const QColor& fill);

 private:
  void arrowHead(QPointF tip, double direction);

  QPainter& p_;
};

}  // namespace sorvan::gui
