#pragma once
// The drawing of a waveform view, layer by layer, into any paint device: the view paints with
// it, and so can a benchmark or an export.

#include <QRectF>
#include <vector>

#include "core/signal/KeyedSignal.h"
#include "gui/waveform/TimeAxis.h"

class QPainter;

namespace sorvan::gui {

struct WaveformScene {
  const signal::KeyedSignal& signal;
  const std::vector<signal::Edge>& fsk;  // the lines as drawn (bounce and glitch included)
  const std::vector<signal::Edge>& ask;
  const TimeAxis& axis;
};

// Where the layers go inside a widget of `size`.
struct WaveformLayout {
  QRectF fskLane, askLane, bitRow, axisRow;
  static WaveformLayout of(const QSizeF& size);
  static constexpr double kLeft = 44, kRight = 10;
};

void paintWaveform(QPainter& painter, const WaveformScene& scene, const WaveformLayout& layout);

}  // namespace sorvan::gui
