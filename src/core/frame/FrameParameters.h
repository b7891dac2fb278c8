#pragma once
// The frame parameters the module command carries, computed from the panel's selections and
// the last successful encoding, with the timing check that can refuse a frame.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/frame/FrameSettings.h"

namespace sorvan::frame {

// Windows-1252: 0xB5 is the micro sign.
inline constexpr std::string_view kTimingMessage =
    "Time after glitch must be > 13\xB5s and < 260\xB5s";

struct FrameParameters {
  int flags = 0;        // bit 0 FSK, 1 ASK, 2 settle present, 3 glitch, 4 bounce
  int settleWord = 0;   // S * 100 + 257
  int lastBitWord = 0;  // ((N-1) div 8) * 256 + (N-1) mod 8, low 3 bits of N-1
  int bounceCode = 0;
  int glitchBitWord = 0;
  int afterCode = 0;
  int duringCode = 0;
  int remaining = 0;  // R, in units of 200 ns
  int tailCount = 0;  // R div 5
  int tailMask = 0;   // 0, 1, 3, 7, 15 for R mod 5
  int jitterCode = 0;
  int dataCount = 0;  // half the length of frameHex
};

// `frameBits` and `frameHex` come from the successful encoding of the same settings.
// A settle list without selection counts as index 0.
FrameParameters computeFrameParameters(const FrameSettings& settings, std::int32_t frameBits,
                                       std::string_view frameHex);

// The timing check: kTimingMessage when R < 0 or tailCount > 255, else nothing.
std::optional<std::string> checkTiming(const FrameParameters& params);

}  // namespace sorvan::frame
