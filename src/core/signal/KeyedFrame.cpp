/*
 * Turns a command's frame parameters into nanosecond times. Each flag bit decides whether its
 * parasite time is derived or left at zero, and the bit period is a count of 200 ns units.
 * keyedFrameOf is the entry point; each helper fills its own fields of the same KeyedFrame.
 */
#include "core/signal/KeyedFrame.h"

#include <bit>

namespace sorvan::signal {
namespace {

constexpr std::int64_t kUnitNs = 200;
constexpr int kFskFlag = 1;
constexpr int kSettleFlag = 4;
constexpr int kGlitchFlag = 8;
constexpr int kBounceFlag = 16;
constexpr int kSettleWordBase = 257;

std::int64_t settleNsOf(const frame::FrameParameters& p) {
  // A settle word of 257 or less gives no settle time. Above 257, each step is 1 us: word 10257
  // gives 10 000 000 ns.
  if ((p.flags & kSettleFlag) == 0 || p.settleWord <= kSettleWordBase) return 0;
  return std::int64_t{p.settleWord - kSettleWordBase} * 1000;
}

// Bounce item k is 1.0 + 0.6 k us and is sent as k + 1.
std::int64_t bounceNsOf(const frame::FrameParameters& p) {
  if ((p.flags & kBounceFlag) == 0) return 0;
  // Code 1 gives 1000 ns; code 3 gives 1000 + 2 * 600 = 2200 ns.
  return 1000 + std::int64_t{p.bounceCode - 1} * 600;
}

void setGlitch(const frame::FrameParameters& p, KeyedFrame& f) {
  if ((p.flags & kGlitchFlag) == 0) return;
  // Byte index in the high byte and bit in the low three bits: word 0x0101 gives bit 9. afterCode
  // 0 gives 30 * 200 = 6000 ns, and duringCode 1 gives 5 * 200 = 1000 ns.
  f.glitchBit = (p.glitchBitWord >> 8) * 8 + (p.glitchBitWord & 7);
  f.glitchAfterNs = (5 * std::int64_t{p.afterCode} + 30) * kUnitNs;
  f.glitchWidthNs = (3 * std::int64_t{p.duringCode} + 2) * kUnitNs;
}

}  // namespace

std::int64_t bitPeriodNsOf(const frame::FrameParameters& p) {
  const std::int64_t tail =
      5 * std::int64_t{p.tailCount} + std::popcount(static_cast<unsigned>(p.tailMask) & 15U);
  // The bounce, after and during terms are added whatever the flags say. With a bounceCode of 1
  // and every other code 0, this gives 30 + 2 + 63 = 95 units, or 19000 ns.
  const std::int64_t units = tail + 6 * std::int64_t{p.bounceCode - 1} +
                             (5 * std::int64_t{p.afterCode} + 30) +
                             (3 * std::int64_t{p.duringCode} + 2) + 63;
  return units * kUnitNs;
}

KeyedFrame keyedFrameOf(const frame::FrameParameters& p, std::string_view bits) {
  KeyedFrame f;
  f.flags = p.flags;
  f.modulation = (p.flags & kFskFlag) != 0 ? Modulation::Fsk : Modulation::Ask;
  f.settleNs = settleNsOf(p);
  f.bitPeriodNs = bitPeriodNsOf(p);
  f.bits = std::string(bits);
  f.bounceNs = bounceNsOf(p);
  f.jitterNs = std::int64_t{p.jitterCode} * 1000;
  setGlitch(p, f);
  return f;
}

}  // namespace sorvan::signal
