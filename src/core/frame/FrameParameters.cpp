#include "core/frame/FrameParameters.h"

#include <algorithm>

namespace sorvan::frame {
namespace {

int flagsOf(const FrameSettings& s, int settle) {
  int flags = s.fsk ? 1 : 2;
  if (settle != 0) flags += 4;
  if (s.glitch) flags += 8;
  if (s.bounce) flags += 16;
  return flags;
}

// High byte: index of the last data byte; low byte: the last bit in it. The low three bits of
// N - 1 are taken, so an empty frame gives 0x0007.
int lastBitWordOf(std::int32_t frameBits) {
  const std::int64_t last = static_cast<std::int64_t>(frameBits) - 1;
  return static_cast<int>((last / 8) * 256 + (last & 7));
}

// Indexes come from lists of at most a few thousand items; one far outside (a caller's slip)
// is held to a band where no sum below can overflow, and the layout refuses what it gives.
int bounded(int index) {
  return std::clamp(index, -1, 0xFFFF);
}

int tailMaskOf(int remaining) {
  static constexpr int kMasks[] = {0, 1, 3, 7, 15};
  const int units = remaining % 5;
  return units >= 0 ? kMasks[units] : 0;
}

}  // namespace

FrameParameters computeFrameParameters(const FrameSettings& s, std::int32_t frameBits,
                                       std::string_view frameHex) {
  const int bit = bounded(s.bitIndex);
  const int settle = std::max(bounded(s.settleIndex), 0);
  const int glitchBit = bounded(s.glitchBitIndex);
  FrameParameters p;
  p.flags = flagsOf(s, settle);
  p.settleWord = settle * 100 + 257;
  p.lastBitWord = lastBitWordOf(frameBits);
  p.bounceCode = s.bounce ? bounded(s.bounceIndex) + 1 : 1;
  p.glitchBitWord = s.glitch ? glitchBit / 8 * 256 + glitchBit % 8 : 0;
  p.afterCode = s.glitch ? bounded(s.glitchAfterIndex) : bit / 10;
  p.duringCode = s.glitch ? bounded(s.glitchDuringIndex) + 1 : 1;
  p.remaining =
      (bit + 100) - 6 * (p.bounceCode - 1) - (5 * p.afterCode + 30) - (3 * p.duringCode + 2) - 63;
  p.tailCount = p.remaining / 5;
  p.tailMask = tailMaskOf(p.remaining);
  p.jitterCode = s.jitter ? bounded(s.jitterIndex) : 0;
  p.dataCount = static_cast<int>(frameHex.size() / 2);
  return p;
}

std::optional<std::string> checkTiming(const FrameParameters& p) {
  if (p.remaining < 0 || p.tailCount > 255) return std::string(kTimingMessage);
  return std::nullopt;
}

}  // namespace sorvan::frame
