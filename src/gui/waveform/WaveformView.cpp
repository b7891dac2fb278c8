/*
 * Keeps one keyed frame, its FSK and ASK edges with bounce and glitch added, and a TimeAxis, and
 * paints them through paintWaveform; with no frame it paints the message instead. Resizing fits
 * the axis to the FSK lane. The wheel zooms the axis about the pointer, a left-button drag pans
 * it, and each mouse move records the pointer's x for the dashed cursor and the readout.
 */
#include "gui/waveform/WaveformView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "core/signal/ParasiteEdges.h"
#include "gui/waveform/WaveformPainter.h"

namespace sorvan::gui {

namespace {

// The factor is raised to the number of notches: one notch up gives 1.25, two give 1.5625, and one
// down gives 0.8.
constexpr double kWheelStep = 1.25;  // zoom per notch

}  // namespace

WaveformView::WaveformView(QWidget* parent) : QWidget(parent) {
  setObjectName("waveformView");
  setMouseTracking(true);
  setMinimumSize(240, 140);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  // The axis gets its pixel span here so that it can map times before the first resize.
  placeAxis();
}

void WaveformView::setSignal(const signal::KeyedSignal& s) {
  // Checked before signal_ is overwritten; with no previous frame it is false, so the first frame
  // is always shown whole.
  const bool sameLength = signal_ && signal_->endNs() == s.endNs();
  signal_ = s;
  // The edges are worked out once per frame here rather than at each paint.
  keyedFsk_ = signal::edgesWithParasites(s, signal::Line::Fsk);
  keyedAsk_ = signal::edgesWithParasites(s, signal::Line::Ask);
  message_.clear();
  // A frame of the same length keeps the current zoom and pan.
  if (!sameLength) showWhole();
  update();
}

void WaveformView::setMessage(const QString& message) {
  // With signal_ empty, paintEvent draws message_ and readOut returns nothing.
  signal_.reset();
  keyedFsk_.clear();
  keyedAsk_.clear();
  message_ = message;
  update();
}

void WaveformView::showWhole() {
  axis_.showWhole(signal_ ? signal_->endNs() : 0);
  update();
}

void WaveformView::placeAxis() {
  // Times map onto the FSK lane's horizontal span, and readOut uses the same span as the hover
  // bounds.
  const WaveformLayout l = WaveformLayout::of(size());
  axis_.setPixels(l.fskLane.left(), l.fskLane.width());
}

QString WaveformView::readOut() const {
  if (!signal_ || !pointerX_ || *pointerX_ < axis_.left() ||
      *pointerX_ > axis_.left() + axis_.width()) {
    return {};
  }
  const double t = axis_.timeAt(*pointerX_);
  // Nanoseconds per pixel, never under 1: at 0.5 pixels per ns it is 2, and at 4 pixels per ns it
  // is 1.
  const double resolution = std::max(1.0, 1 / axis_.pixelsPerNs());
  QString text = "t = " + timeText(t, resolution);
  // Flooring puts 12.7 ns into whichever bit holds 12 ns.
  const int bit = signal_->bitAt(static_cast<std::int64_t>(std::floor(t)));
  if (bit >= 0) {
    // Any character other than '0' in frame.bits is shown as 1.
    text += QString("   bit %1 = %2")
                .arg(bit)
                .arg(signal_->frame.bits[static_cast<std::size_t>(bit)] == '0' ? '0' : '1');
  } else if (t >= 0 && t < static_cast<double>(signal_->dataStartNs())) {
    text += "   settle";
  }
  return text;
}

void WaveformView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!signal_) {
    p.setPen(QColor(90, 90, 90));
    p.drawText(rect(), Qt::AlignCenter, message_);
    return;
  }
  const WaveformLayout layout = WaveformLayout::of(size());
  paintWaveform(p, {*signal_, keyedFsk_, keyedAsk_, axis_}, layout);
  // The cursor is drawn only while the pointer is within the axis span, which is when the readout
  // is non-empty.
  if (pointerX_ && !readOut().isEmpty()) {
    p.setPen(QPen(QColor(200, 0, 200), 0, Qt::DashLine));
    p.drawLine(QPointF(*pointerX_, layout.fskLane.top()),
               QPointF(*pointerX_, layout.axisRow.top()));
    p.setPen(Qt::black);
    p.drawText(QRectF(layout.fskLane.left(), 2, layout.fskLane.width(), 18),
               Qt::AlignLeft | Qt::AlignVCenter, readOut());
  }
}

void WaveformView::resizeEvent(QResizeEvent* event) {
  placeAxis();
  QWidget::resizeEvent(event);
}

void WaveformView::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0 || !signal_) return;
  // The frame's end time is passed to zoomAbout along with the pointer's x.
  axis_.zoomAbout(event->position().x(), std::pow(kWheelStep, notches), signal_->endNs());
  event->accept();
  update();
}

void WaveformView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_ = event->position().toPoint();
}

void WaveformView::mouseMoveEvent(QMouseEvent* event) {
  pointerX_ = event->position().x();
  if (dragFrom_) {
    const QPoint now = event->position().toPoint();
    // Only the movement since the last event is applied, because dragFrom_ then moves to the
    // current point.
    axis_.panByPixels(now.x() - dragFrom_->x());
    dragFrom_ = now;
  }
  update();
}

void WaveformView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) dragFrom_.reset();
}

void WaveformView::leaveEvent(QEvent*) {
  pointerX_.reset();
  update();
}

}  // namespace sorvan::gui
