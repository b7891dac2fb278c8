/*
 * keySignal chooses which line carries the bits and builds both lines' nominal edges through
 * EdgeBuilder. It then derives the parasite marks from the finished data-line edges, so the marks
 * must come after the edges. All bounce marks are pushed before any jitter mark and the glitch
 * mark comes last, which gives the marks their by-kind order.
 */
#include "core/signal/KeyedSignal.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sorvan::signal {
namespace {

// Levels set one after the other; a later one at the same time replaces the earlier, and a
// level equal to the current one is no edge.
class EdgeBuilder {
 public:
  void set(std::int64_t timeNs, bool level) {
    // A later set at the same time drops the earlier edge. The new level is then compared with the
    // edge before it, so a pulse of zero length leaves no edge at all.
    if (!edges_.empty() && edges_.back().timeNs == timeNs) {
      edges_.pop_back();
    }
    const bool current = edges_.empty() ? false : edges_.back().level;
    // A bit equal to the current level adds nothing: bits "0011" give a single rise, at bit 2.
    if (level != current) edges_.push_back({timeNs, level});
  }
  std::vector<Edge> take() { return std::move(edges_); }

 private:
  std::vector<Edge> edges_;
};

bool isSet(char bit) {
  return bit != '0';
}

std::vector<Edge> dataLineEdges(const KeyedFrame& f, bool highDuringSettle) {
  EdgeBuilder line;
  // During the settle time the data line is already up, so the first '1' bit adds no edge and a
  // first '0' falls at the settle time.
  if (highDuringSettle) line.set(0, true);
  for (int i = 0; i < f.bitCount(); ++i) {
    line.set(f.settleNs + f.bitPeriodNs * i, isSet(f.bits[static_cast<std::size_t>(i)]));
  }
  // If the last bit is '0', the line is already low and no final edge is added.
  line.set(f.totalNs(), false);
  return line.take();
}

std::vector<Edge> steadyLineEdges(std::int64_t riseNs, std::int64_t fallNs) {
  EdgeBuilder line;
  line.set(riseNs, true);
  line.set(fallNs, false);
  return line.take();
}

void addEdgeMarks(const KeyedSignal& s, std::vector<ParasiteMark>& marks) {
  const KeyedFrame& f = s.frame;
  const Line line = s.dataLine();
  for (const Edge& e : s.edges(line)) {
    // Edges before the data start, such as the FSK rise at 0 during settle, get no bounce or
    // jitter mark.
    if (e.timeNs < s.dataStartNs()) continue;
    if (f.bounceNs > 0) {
      marks.push_back({ParasiteKind::Bounce, line, e.timeNs, e.timeNs + 2 * f.bounceNs});
    }
  }
  for (const Edge& e : s.edges(line)) {
    // Jitter marks only falling edges, and that includes the final fall at totalNs.
    if (e.timeNs < s.dataStartNs() || e.level || f.jitterNs <= 0) continue;
    marks.push_back({ParasiteKind::Jitter, line, e.timeNs - f.jitterNs, e.timeNs + f.jitterNs});
  }
}

void addGlitchMark(const KeyedSignal& s, std::vector<ParasiteMark>& marks) {
  const KeyedFrame& f = s.frame;
  // A glitch bit past the last bit gives no mark, so no zone lies outside the frame.
  if (!f.hasGlitch() || f.glitchBit >= f.bitCount()) return;
  const std::int64_t begin = s.bitStartNs(f.glitchBit) + f.glitchAfterNs;
  marks.push_back({ParasiteKind::Glitch, s.dataLine(), begin, begin + f.glitchWidthNs});
}

}  // namespace

int KeyedSignal::bitAt(std::int64_t timeNs) const {
  // A zero period returns -1 instead of dividing by zero. The end is exclusive. With settle 10000
  // and period 52000, time 62000 gives bit 1.
  if (timeNs < dataStartNs() || timeNs >= endNs() || frame.bitPeriodNs <= 0) return -1;
  return static_cast<int>((timeNs - dataStartNs()) / frame.bitPeriodNs);
}

bool levelAt(const std::vector<Edge>& edges, std::int64_t timeNs) {
  // upper_bound finds the first edge strictly after timeNs, so an edge at exactly timeNs already
  // counts. The edges must be in time order.
  const auto after = std::upper_bound(edges.begin(), edges.end(), timeNs,
                                      [](std::int64_t t, const Edge& e) { return t < e.timeNs; });
  return after == edges.begin() ? false : std::prev(after)->level;
}

KeyedSignal keySignal(const KeyedFrame& frame) {
  KeyedSignal s;
  s.frame = frame;
  if (frame.modulation == Modulation::Fsk) {
    s.fsk = dataLineEdges(frame, frame.settleNs > 0);
    s.ask = steadyLineEdges(frame.settleNs, frame.totalNs());
  } else {
    s.fsk = steadyLineEdges(0, frame.totalNs());
    s.ask = dataLineEdges(frame, false);
  }
  addEdgeMarks(s, s.marks);
  addGlitchMark(s, s.marks);
  return s;
}

}  // namespace sorvan::signal
