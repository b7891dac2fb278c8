#pragma once
// The two output lines of the module over one frame, as edges in nanoseconds from the moment
// the FSK line rises, with the zones where the parasites act. Both lines are low before 0 and
// after the end.
//   FSK modulation: FSK rises at 0; after the settle time ASK rises and FSK carries the bits.
//   ASK modulation: FSK rises at 0 and stays up; after the settle time ASK carries the bits.
//   Both lines fall together at the end of the last bit.

#include <cstdint>
#include <vector>

#include "core/signal/KeyedFrame.h"

namespace sorvan::signal {

enum class Line { Fsk, Ask };

struct Edge {
  std::int64_t timeNs = 0;
  bool level = false;  // the line's level from this time on

  friend bool operator==(const Edge&, const Edge&) = default;
};

enum class ParasiteKind {
  Bounce,  // [edge, edge + 2B): the excursion to the new level, then back for B
  Jitter,  // [edge - J, edge + J): where a falling edge may come
  Glitch,  // [bit start + after, + G): the pulse inside bit n
};

struct ParasiteMark {
  ParasiteKind kind = ParasiteKind::Bounce;
  Line line = Line::Fsk;
  std::int64_t beginNs = 0;
  std::int64_t endNs = 0;

  friend bool operator==(const ParasiteMark&, const ParasiteMark&) = default;
};

struct KeyedSignal {
  KeyedFrame frame;
  std::vector<Edge> fsk;  // the nominal signal, edges in time order, each a change of level
  std::vector<Edge> ask;
  std::vector<ParasiteMark> marks;  // by kind, then in time order

  Line dataLine() const { return frame.modulation == Modulation::Fsk ? Line::Fsk : Line::Ask; }
  const std::vector<Edge>& edges(Line line) const { return line == Line::Fsk ? fsk : ask; }
  std::int64_t dataStartNs() const { return frame.settleNs; }
  std::int64_t endNs() const { return frame.totalNs(); }
  std::int64_t bitStartNs(int bit) const { return frame.settleNs + frame.bitPeriodNs * bit; }
  // The bit keyed at `timeNs`, or -1 outside the bits.
  int bitAt(std::int64_t timeNs) const;
};

KeyedSignal keySignal(const KeyedFrame& frame);

// The level of a line at `timeNs` from its edges (low before the first).
bool levelAt(const std::vector<Edge>& edges, std::int64_t timeNs);

}  // namespace sorvan::signal
