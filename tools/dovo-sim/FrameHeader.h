#pragma once
// The 15-byte header of a frame command, as the module reads it: checked against the command's
// length, and turned into the frame's time on air.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorvan::dovosim {

constexpr std::size_t kHeaderSize = 15;
constexpr std::uint8_t kFrameStart = 0x0E;

struct FrameHeader {
  int flags = 0;
  int settleWord = 0;
  int lastByte = 0;  // index of the last data byte
  int lastBit = 0;   // position of the last bit in it, 0 = most significant
  int bounceCode = 0;
  int afterCode = 0;
  int duringCode = 0;
  int tailCount = 0;
  int jitterCode = 0;
  int tailMask = 0;
  int dataCount = 0;

  // Number of bit periods sent.
  int bitCount() const;
  // One bit period in units of 200 ns. The sender took the period apart into what remains after
  // the glitch and bounce allowances; adding the parts back gives it whole:
  // tail (5 x tailCount + set bits of tailMask) + 6 x (bounceCode - 1) + (5 x afterCode + 30)
  // + (3 x duringCode + 2) + 63.
  int bitPeriodUnits() const;
  // Settle time plus bits x bit period, in microseconds.
  std::int64_t timeOnAirMicros() const;
};

// Reads the first 15 bytes of `bytes`. Returns an empty text when the header is one the module
// accepts, else why not.
std::string readFrameHeader(const std::uint8_t* bytes, FrameHeader& header);

}  // namespace sorvan::dovosim
