#include "core/signal/ParasiteEdges.h"

#include <algorithm>

namespace sorvan::signal {
namespace {

// The times where the line turns over: its own edges and both ends of every inverted span.
// Two turns at the same time cancel, so overlapping spans stay well defined.
std::vector<std::int64_t> turnTimes(const KeyedSignal& s, Line line) {
  std::vector<std::int64_t> turns;
  for (const Edge& e : s.edges(line)) turns.push_back(e.timeNs);
  for (const ParasiteMark& m : s.marks) {
    if (m.line != line || m.kind == ParasiteKind::Jitter) continue;
    const std::int64_t begin =
        m.kind == ParasiteKind::Bounce ? m.beginNs + s.frame.bounceNs : m.beginNs;
    turns.push_back(begin);
    turns.push_back(m.endNs);
  }
  std::sort(turns.begin(), turns.end());
  return turns;
}

}  // namespace

std::vector<Edge> edgesWithParasites(const KeyedSignal& s, Line line) {
  const std::vector<std::int64_t> turns = turnTimes(s, line);
  std::vector<Edge> edges;
  bool level = false;
  for (std::size_t i = 0; i < turns.size();) {
    std::size_t same = i;
    while (same < turns.size() && turns[same] == turns[i]) ++same;
    if ((same - i) % 2 == 1) {
      level = !level;
      edges.push_back({turns[i], level});
    }
    i = same;
  }
  return edges;
}

}  // namespace sorvan::signal
