#pragma once
// Draws the FSK and ASK lines of one frame as the module keys them: settle time and bit
// boundaries marked, bit values written when the bits are wide enough, parasite zones shaded,
// a time axis in µs or ms. The wheel zooms about the pointer, dragging pans, and hovering reads
// out the time and the bit under the pointer.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/signal/KeyedSignal.h"
#include "gui/waveform/TimeAxis.h"

namespace sorvan::gui {

class WaveformView : public QWidget {
  Q_OBJECT

 public:
  explicit WaveformView(QWidget* parent = nullptr);

  // Shows a frame; the view stays where it is while the frame keeps its length.
  void setSignal(const signal::KeyedSignal& signal);
  // Shows a text instead of a frame (no frame selected, or why it cannot be keyed).
  void setMessage(const QString& message);
  void showWhole();

  const std::optional<signal::KeyedSignal>& keyedSignal() const { return signal_; }
  const QString& message() const { return message_; }
  const TimeAxis& axis() const { return axis_; }
  // "t = 10.474 ms   bit 9" for the pointer's place; empty when it is not over the lines.
  QString readOut() const;

  QSize sizeHint() const override { return {720, 240}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void placeAxis();

  std::optional<signal::KeyedSignal> signal_;
  std::vector<signal::Edge> keyedFsk_, keyedAsk_;  // with bounce and glitch
  QString message_;
  TimeAxis axis_;
  std::optional<double> pointerX_;
  std::optional<QPoint> dragFrom_;
};

}  // namespace sorvan::gui
