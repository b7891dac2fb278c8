/*
 * Maps times in nanoseconds to pixels. setView keeps the span at least 100 ns and setPixels keeps
 * the width at least one pixel, so the mapping's divisions never divide by zero. Zoom, pan and
 * showWhole all go through setView, and ticks picks a round step that timeText then formats.
 */
#include "gui/waveform/TimeAxis.h"

#include <algorithm>
#include <cmath>

namespace sorvan::gui {
namespace {

constexpr double kShortestSpanNs = 100;

double roundStep(double rough) {
  // E.g. rough 340 ns: power 100, 1× and 2× fall short, so the step is 500; rough 700 gives 1000.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (double m : {1.0, 2.0, 5.0}) {
    if (m * power >= rough) return m * power;
  }
  return 10 * power;
}

}  // namespace

void TimeAxis::setView(double beginNs, double endNs) {
  begin_ = beginNs;
  end_ = std::max(endNs, beginNs + kShortestSpanNs);
}

void TimeAxis::setPixels(double left, double width) {
  left_ = left;
  width_ = std::max(width, 1.0);
}

void TimeAxis::showWhole(std::int64_t totalNs) {
  // Frames shorter than 1 µs are shown as if 1 µs long; e.g. 10 000 ns shows −300 to 10 300.
  const double total = std::max<double>(static_cast<double>(totalNs), 1000);
  setView(-total * 0.03, total * 1.03);
}

void TimeAxis::zoomAbout(double x, double factor, std::int64_t totalNs) {
  const double anchor = timeAt(x);
  const double longest = std::max<double>(static_cast<double>(totalNs), 1000) * 10;
  // The longest span is ten times the frame, and never less than 10 µs.
  const double span = std::clamp((end_ - begin_) / factor, kShortestSpanNs, longest);
  // share is the fraction of the width at which x sits; the new span puts the anchor at the same
  // fraction.
  const double share = (x - left_) / width_;
  setView(anchor - span * share, anchor - span * share + span);
}

void TimeAxis::panByPixels(double dx) {
  const double shift = dx / pixelsPerNs();
  setView(begin_ - shift, end_ - shift);
}

std::vector<AxisTick> TimeAxis::ticks(double spacing) const {
  const double step = roundStep(spacing / pixelsPerNs());
  std::vector<AxisTick> out;
  for (double t = std::ceil(begin_ / step) * step; t <= end_; t += step) {
    // A tick that rounding leaves just off zero is snapped to exactly 0, so it is labelled as 0.
    const double shown = std::abs(t) < step / 2 ? 0 : t;
    out.push_back({shown, timeText(shown, step)});
  }
  return out;
}

QString timeText(double timeNs, double resolutionNs) {
  const bool ms = resolutionNs >= 1e5 || std::abs(timeNs) >= 1e6;
  const double unit = ms ? 1e6 : 1e3;
  // Decimals come from −log10 of the step in the chosen unit, rounded up: a 500 ns step in µs is
  // 0.5, so 1 decimal, and 2000 ns gives 0. The small epsilon stops exact powers of ten from
  // gaining a decimal.
  const int decimals =
      std::clamp(static_cast<int>(std::ceil(-std::log10(resolutionNs / unit) - 1e-9)), 0, 6);
  return QString::number(timeNs / unit, 'f', decimals) + (ms ? " ms" : " \u00B5s");
}

}  // namespace sorvan::gui
