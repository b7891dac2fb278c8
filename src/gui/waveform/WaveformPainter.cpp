/*
 * Draws a keyed signal into the rectangles WaveformLayout::of computes. Lane names go in the left
 * margin; then, clipped to the plot, come the settle zone, parasite marks, bit boundaries and
 * values, the FSK and ASK lines and the time axis. Each step maps times through the scene's
 * TimeAxis, and the call order is the stacking order, so the lines lie over the marks and the bit
 * grid. Detail drops as the view zooms out: boundaries need 4 pixels per bit, values 12 and
 * indices 40.
 */
#include "gui/waveform/WaveformPainter.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace sorvan::gui {
namespace {

using signal::Edge;
using signal::KeyedSignal;
using signal::Line;
using signal::ParasiteKind;

constexpr double kMinBoundarySpacing = 4;  // px between bit boundaries worth drawing
constexpr double kMinValueWidth = 12;      // px a bit needs for its value
constexpr double kMinIndexWidth = 40;      // px a bit needs for its index too
// Pixels between ticks asked of the axis, and also the width of each tick label's box.
constexpr double kTickSpacing = 90;

QColor markColour(ParasiteKind kind) {
  switch (kind) {
    case ParasiteKind::Bounce:
      return {255, 150, 0, 90};
    case ParasiteKind::Jitter:
      return {40, 110, 255, 60};
    case ParasiteKind::Glitch:
      return {230, 20, 20, 90};
  }
  return {};
}

// The bits whose period shows, as [first, last]; empty when none does.
std::pair<int, int> bitsInView(const KeyedSignal& s, const TimeAxis& axis) {
  const double period = static_cast<double>(s.frame.bitPeriodNs);
  if (period <= 0 || s.frame.bitCount() == 0) return {0, -1};
  const double start = static_cast<double>(s.dataStartNs());
  // E.g. data starting at 1000 ns with 500 ns bits and a view from 2600 to 4000 ns: first =
  // floor(3.2) = 3, last = floor(6) = 6, capped at the frame's last bit.
  const int first = std::max(0, static_cast<int>(std::floor((axis.beginNs() - start) / period)));
  const int last = std::min(s.frame.bitCount() - 1,
                            static_cast<int>(std::floor((axis.endNs() - start) / period)));
  return {first, last};
}

double clampedX(const TimeAxis& axis, double timeNs) {
  // Keeps pixel values close to the plot when a time lies far outside the view at deep zoom; the
  // two spare pixels leave the clamped edge outside the clip.
  return std::clamp(axis.xOf(timeNs), axis.left() - 2, axis.left() + axis.width() + 2);
}

QRectF span(const TimeAxis& axis, double beginNs, double endNs, const QRectF& lane) {
  const double x0 = clampedX(axis, beginNs);
  // At least one pixel wide, so a very short zone still shows.
  const double x1 = std::max(clampedX(axis, endNs), x0 + 1);
  return {x0, lane.top(), x1 - x0, lane.height()};
}

void paintSettle(QPainter& p, const WaveformScene& sc, const WaveformLayout& l) {
  const KeyedSignal& s = sc.signal;
  // There is no settle zone when the data starts at 0 or earlier.
  if (s.dataStartNs() <= 0) return;
  const QRectF zone =
      span(sc.axis, 0, static_cast<double>(s.dataStartNs()), l.fskLane.united(l.bitRow));
  p.fillRect(zone, QColor(0, 0, 0, 18));
  p.setPen(QColor(90, 90, 90));
  p.drawText(zone.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom, "Settle");
}

// The zones of a lane are laid into one row of pixels, stretched over the lane in one draw: a
// whole frame in view has hundreds of zones, and filling each on its own costs a round of the
// painter's worker threads. Glitch over bounce over jitter where they meet.
void paintMarks(QPainter& p, const WaveformScene& sc, const WaveformLayout& l) {
  // One image pixel per column of the plot, rounded up.
  const int width = static_cast<int>(std::ceil(sc.axis.width()));
  for (Line line : {Line::Fsk, Line::Ask}) {
    QImage row(width, 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    bool any = false;
    // setPixelColor replaces rather than blends, so the order of this loop decides which kind ends
    // up on top.
    for (ParasiteKind kind : {ParasiteKind::Jitter, ParasiteKind::Bounce, ParasiteKind::Glitch}) {
      for (const signal::ParasiteMark& m : sc.signal.marks) {
        if (m.line != line || m.kind != kind) continue;
        const double x0 = sc.axis.xOf(static_cast<double>(m.beginNs)) - sc.axis.left();
        const double x1 = sc.axis.xOf(static_cast<double>(m.endNs)) - sc.axis.left();
        const int first = std::max(0, static_cast<int>(std::floor(x0)));
        // A mark fills from the floor of its start to the pixel before the ceiling of its end, and
        // at least one pixel; e.g. x0 12.3 and x1 15.0 fill pixels 12 to 14.
        const int last = std::min(width - 1, std::max(first, static_cast<int>(std::ceil(x1)) - 1));
        for (int x = first; x <= last; ++x) row.setPixelColor(x, 0, markColour(kind));
        any = any || first <= last;
      }
    }
    const QRectF& lane = line == Line::Fsk ? l.fskLane : l.askLane;
    // A lane with no marks skips the draw.
    if (any) p.drawImage(QRectF(sc.axis.left(), lane.top(), width, lane.height()), row);
  }
}

void paintBits(QPainter& p, const WaveformScene& sc, const WaveformLayout& l) {
  const KeyedSignal& s = sc.signal;
  const auto [first, last] = bitsInView(s, sc.axis);
  const double bitWidth = static_cast<double>(s.frame.bitPeriodNs) * sc.axis.pixelsPerNs();
  // Nothing is drawn when no bit is in view or bits are under 4 pixels wide.
  if (first > last || bitWidth < kMinBoundarySpacing) return;
  const QRectF& dataLane = s.dataLine() == Line::Fsk ? l.fskLane : l.askLane;
  p.setPen(QPen(QColor(160, 160, 160), 0, Qt::DotLine));
  // Boundaries run one past the last bit in view, to close it, but never past index bitCount, the
  // end of the frame's last bit.
  for (int i = first; i <= last + 1 && i <= s.frame.bitCount(); ++i) {
    const double x = sc.axis.xOf(static_cast<double>(s.bitStartNs(i)));
    // Each boundary runs from the top of the data lane down through the bit row.
    p.drawLine(QPointF(x, dataLane.top()), QPointF(x, l.bitRow.bottom()));
  }
  if (bitWidth < kMinValueWidth) return;
  p.setPen(QColor(30, 30, 30));
  for (int i = first; i <= last; ++i) {
    const double x = sc.axis.xOf(static_cast<double>(s.bitStartNs(i)));
    const QRectF cell(x, l.bitRow.top(), bitWidth, l.bitRow.height());
    // Any character other than '0' is shown as 1.
    QString text = s.frame.bits[static_cast<std::size_t>(i)] == '0' ? QStringLiteral("0")
                                                                    : QStringLiteral("1");
    // E.g. at 45 pixels per bit a cell reads "1  #7"; at 20 it reads only "1".
    if (bitWidth >= kMinIndexWidth) text += QString("  #%1").arg(i);
    p.drawText(cell, Qt::AlignCenter, text);
  }
}

void paintLine(QPainter& p, const TimeAxis& axis, const std::vector<Edge>& edges,
               const QRectF& lane) {
  const double high = lane.top() + 4, low = lane.bottom() - 4;
  // lower_bound needs the edges sorted by time; it finds the first edge at or after the view's
  // start, so a long frame costs only the edges in view.
  const auto first = std::lower_bound(edges.begin(), edges.end(), axis.beginNs(),
                                      [](const Edge& e, double t) { return e.timeNs < t; });
  // The level at the view's start is the one left by the last earlier edge, or low when there is
  // none.
  bool level = first == edges.begin() ? false : std::prev(first)->level;
  QPolygonF points;
  points << QPointF(axis.left(), level ? high : low);
  for (auto e = first; e != edges.end() && static_cast<double>(e->timeNs) <= axis.endNs(); ++e) {
    const double x = axis.xOf(static_cast<double>(e->timeNs));
    // Two points per edge at the same x, the old level and then the new, draw a vertical
    // transition.
    points << QPointF(x, level ? high : low);
    level = e->level;
    points << QPointF(x, level ? high : low);
  }
  // The line is carried to both ends of the plot, so a lane with no edges in view still shows its
  // level.
  points << QPointF(axis.left() + axis.width(), level ? high : low);
  // A one-pixel pen: wider ones are stroked as outlines, hundreds of times slower on long lines.
  p.setPen(QPen(QColor(0, 90, 0), 1));
  p.drawPolyline(points);
}

void paintAxis(QPainter& p, const TimeAxis& axis, const WaveformLayout& l) {
  p.setPen(QColor(60, 60, 60));
  const double y = l.axisRow.top();
  p.drawLine(QPointF(axis.left(), y), QPointF(axis.left() + axis.width(), y));
  for (const AxisTick& tick : axis.ticks(kTickSpacing)) {
    const double x = axis.xOf(tick.timeNs);
    p.drawLine(QPointF(x, y), QPointF(x, y + 4));
    // Each label is centred in a box 90 pixels wide under its tick.
    p.drawText(QRectF(x - kTickSpacing / 2, y + 4, kTickSpacing, l.axisRow.height() - 4),
               Qt::AlignHCenter | Qt::AlignTop, tick.label);
  }
}

void paintLaneNames(QPainter& p, const WaveformLayout& l) {
  p.setPen(QColor(30, 30, 30));
  // Names are right-aligned in the margin, ending 6 pixels short of the plot.
  const double w = WaveformLayout::kLeft - 6;
  p.drawText(QRectF(0, l.fskLane.top(), w, l.fskLane.height()), Qt::AlignRight | Qt::AlignVCenter,
             "FSK");
  p.drawText(QRectF(0, l.askLane.top(), w, l.askLane.height()), Qt::AlignRight | Qt::AlignVCenter,
             "ASK");
  p.drawText(QRectF(0, l.bitRow.top(), w, l.bitRow.height()), Qt::AlignRight | Qt::AlignVCenter,
             "Bit");
}

}  // namespace

WaveformLayout WaveformLayout::of(const QSizeF& size) {
  // E.g. an area 400 pixels high gives lanes of (400 − 22 − 24 − 20 − 16) / 2 = 159 pixels each; a
  // lane is never under 10.
  constexpr double kTop = 22, kAxis = 24, kBitRow = 20, kGap = 8;
  const double width = size.width() - kLeft - kRight;
  const double lane = std::max(10.0, (size.height() - kTop - kAxis - kBitRow - 2 * kGap) / 2);
  WaveformLayout l;
  l.fskLane = QRectF(kLeft, kTop, width, lane);
  l.askLane = QRectF(kLeft, kTop + lane + kGap, width, lane);
  l.bitRow = QRectF(kLeft, l.askLane.bottom() + kGap, width, kBitRow);
  l.axisRow = QRectF(kLeft, l.bitRow.bottom(), width, kAxis);
  return l;
}

void paintWaveform(QPainter& p, const WaveformScene& sc, const WaveformLayout& l) {
  paintLaneNames(p, l);
  // save and restore keep this clip from affecting whatever the caller paints next.
  p.save();
  // The clip covers the plot's columns from the top down to 20 pixels below the top of the axis
  // row, so anything drawn past the plot's sides is cut off.
  p.setClipRect(QRectF(l.fskLane.left(), 0, l.fskLane.width(), l.axisRow.bottom() + 20));
  paintSettle(p, sc, l);
  paintMarks(p, sc, l);
  paintBits(p, sc, l);
  paintLine(p, sc.axis, sc.fsk, l.fskLane);
  paintLine(p, sc.axis, sc.ask, l.askLane);
  paintAxis(p, sc.axis, l);
  p.restore();
}

}  // namespace sorvan::gui
