// How long the waveform view takes to redraw a 600-bit frame with every parasite, seen whole
// (every edge and zone in view) and zoomed in on a few bits (values and indexes written).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>

#include "core/signal/SettingsKeying.h"
#include "gui/waveform/WaveformView.h"

namespace {

sorvan::signal::KeyedSignal longFrame() {
  sorvan::frame::FrameSettings s;
  s.content = "R300(10b)";
  s.bitIndex = 160;  // 52.0 us
  s.settleIndex = 100;
  s.fsk = true;
  s.bounce = true;
  s.bounceIndex = 2;
  s.jitter = true;
  s.jitterIndex = 3;
  s.glitch = true;
  s.glitchBitIndex = 300;
  return sorvan::signal::keySignal(*sorvan::signal::keyedFrameOfSettings(s).frame);
}

void redraw(benchmark::State& state, double zoom) {
  sorvan::gui::WaveformView view;
  view.resize(1200, 300);
  view.setSignal(longFrame());
  if (zoom > 1) {
    QWheelEvent wheel(QPointF(600, 100), QPointF(600, 100), {}, {0, static_cast<int>(120 * zoom)},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
  }
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view.render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["edges"] = static_cast<double>(view.keyedSignal()->fsk.size());
}

void BM_RedrawWhole600BitFrame(benchmark::State& state) {
  redraw(state, 1);
}
BENCHMARK(BM_RedrawWhole600BitFrame)->Unit(benchmark::kMillisecond);

void BM_RedrawZoomed600BitFrame(benchmark::State& state) {
  redraw(state, 20);
}
BENCHMARK(BM_RedrawZoomed600BitFrame)->Unit(benchmark::kMillisecond);

}  // namespace
