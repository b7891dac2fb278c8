#pragma once
// What the module keys for one frame, in plain times: modulation, settle time, bit period,
// the bits, and the parasites, read from the frame parameters the module command carries.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/frame/FrameParameters.h"

namespace sorvan::signal {

enum class Modulation { Fsk, Ask };

struct KeyedFrame {
  int flags = 0;  // as the command carries them
  Modulation modulation = Modulation::Ask;
  std::int64_t settleNs = 0;
  std::int64_t bitPeriodNs = 0;
  std::string bits;           // one character per bit period; any character but '0' keys a set bit
  std::int64_t bounceNs = 0;  // B, width of one bounce excursion; 0 without bounce
  std::int64_t jitterNs = 0;  // J, how far a falling edge may move either way; 0 without
  int glitchBit = -1;         // n, the glitched bit; -1 without glitch
  std::int64_t glitchAfterNs = 0;
  std::int64_t glitchWidthNs = 0;  // G

  int bitCount() const { return static_cast<int>(bits.size()); }
  bool hasGlitch() const { return glitchBit >= 0; }
  // Settle time plus the bits: when both lines are down again.
  std::int64_t totalNs() const { return settleNs + bitPeriodNs * bitCount(); }

  friend bool operator==(const KeyedFrame&, const KeyedFrame&) = default;
};

// The bit period the parameters add up to: the tail, the bounce allowance, the glitch's "after"
// and "during" times and the fixed 63 units of 200 ns. Equals the selected bit duration for
// every frame the timing check lets through.
std::int64_t bitPeriodNsOf(const frame::FrameParameters& params);

// `bits` is the BitString the parameters were computed with.
KeyedFrame keyedFrameOf(const frame::FrameParameters& params, std::string_view bits);

}  // namespace sorvan::signal
