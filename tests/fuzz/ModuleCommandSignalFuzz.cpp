// Frame commands as they arrive on the serial line or sit in a hand-edited catalogue: reading
// one must refuse it or give a frame whose lines are well formed, and its dump must be whole.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/signal/CommandReading.h"
#include "core/signal/KeyedSignal.h"
#include "core/signal/ParasiteEdges.h"
#include "core/signal/VcdWriter.h"

namespace {

// Strictly later edges, each a change of level, starting from low.
void checkLine(const std::vector<sorvan::signal::Edge>& edges) {
  bool level = false;
  std::int64_t last = -1;
  for (const auto& e : edges) {
    if (e.timeNs <= last || e.level == level) std::abort();
    last = e.timeNs;
    level = e.level;
  }
  if (level) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sorvan::signal;
  const CommandReading r = readCommand(std::span<const std::uint8_t>(data, size));
  if (r.frame.has_value() == !r.error.empty()) std::abort();
  if (!r.frame) return 0;
  if (r.frame->bitCount() > 8 * 255 || r.frame->bitPeriodNs <= 0) std::abort();
  const KeyedSignal s = keySignal(*r.frame);
  for (Line line : {Line::Fsk, Line::Ask}) {
    checkLine(s.edges(line));
    checkLine(edgesWithParasites(s, line));
    if (!s.edges(line).empty() && s.edges(line).back().timeNs > s.endNs()) std::abort();
  }
  const std::string vcd = vcdOf(s, "fuzz");
  if (vcd.find("$enddefinitions $end\n#0\n$dumpvars\n") == std::string::npos) std::abort();
  return 0;
}
