/*
 * Renders a KeyedFrame as the single key=value line described in the header, in a fixed field
 * order.
 */
#include "core/signal/TraceLine.h"

namespace sorvan::signal {
namespace {

std::string twoHexDigits(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Only the low eight bits of flags are shown, as two capital hex digits: 13 gives "0D".
  return {kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

std::string field(const char* key, std::int64_t value) {
  return std::string(" ") + key + "=" + std::to_string(value);
}

}  // namespace

std::string traceLineOf(const KeyedFrame& f) {
  std::string line = "flags=" + twoHexDigits(f.flags);
  line += f.modulation == Modulation::Fsk ? " modulation=FSK" : " modulation=ASK";
  line += field("settle_ns", f.settleNs) + field("bit_period_ns", f.bitPeriodNs) +
          field("bit_count", f.bitCount()) + " bits=" + f.bits;
  line += field("bounce_ns", f.bounceNs) + field("jitter_ns", f.jitterNs);
  // The glitch times are still printed without a glitch; they are then the frame's zero defaults.
  line += f.hasGlitch() ? field("glitch_bit", f.glitchBit) : std::string(" glitch_bit=none");
  line += field("glitch_after_ns", f.glitchAfterNs) + field("glitch_ns", f.glitchWidthNs);
  return line;
}

}  // namespace sorvan::signal
