#pragma once
// The waveform's time axis: which span of the frame is in view, how nanoseconds map to pixels,
// zoom about a point and pan, and the ticks with their labels in µs or ms.

#include <QString>
#include <cstdint>
#include <vector>

namespace sorvan::gui {

struct AxisTick {
  double timeNs = 0;
  QString label;  // "250 µs", "1.5 ms"
};

class TimeAxis {
 public:
  // The span in view, and the pixels [left, left + width) it is drawn over.
  void setView(double beginNs, double endNs);
  void setPixels(double left, double width);
  // Shows [0, totalNs] with a little room either side.
  void showWhole(std::int64_t totalNs);

  double beginNs() const { return begin_; }
  double endNs() const { return end_; }
  double left() const { return left_; }
  double width() const { return width_; }
  double xOf(double timeNs) const { return left_ + (timeNs - begin_) * width_ / (end_ - begin_); }
  double timeAt(double x) const { return begin_ + (x - left_) * (end_ - begin_) / width_; }
  double pixelsPerNs() const { return width_ / (end_ - begin_); }

  // factor > 1 zooms in; the time under x stays under x. The span stays between 100 ns and
  // ten times the frame.
  void zoomAbout(double x, double factor, std::int64_t totalNs);
  void panByPixels(double dx);

  // Ticks about every `spacing` pixels, on round values (1, 2, 5 x 10^k ns).
  std::vector<AxisTick> ticks(double spacing) const;

 private:
  double begin_ = 0, end_ = 1'000'000;
  double left_ = 0, width_ = 1;
};

// A time in ms from 1 ms or with a resolution of 0.1 ms and more, else in µs ("52.4 µs",
// "10.474 ms"), with as many decimals as a step of `resolutionNs` needs.
QString timeText(double timeNs, double resolutionNs);

}  // namespace sorvan::gui
