/*
 * readFrameHeader copies the fixed header fields out of a frame that starts with kFrameStart. It
 * then runs the modulation, length and timing checks in that order and returns the first refusal,
 * or an empty string. The FrameHeader methods then derive the bit count and the time on air from
 * those fields.
 */
#include "FrameHeader.h"

#include <bit>

namespace sorvan::dovosim {
namespace {

constexpr int kMaxDataBytes = 75;
constexpr int kMaxSettleWord = 60257;  // 60.0 ms

int word(const std::uint8_t* at) {
  // Two bytes, most significant byte first.
  return at[0] * 256 + at[1];
}

bool isRowOfBits(int mask) {
  // Accepts only masks whose set bits are the lowest zero to four bits.
  return mask == 0 || mask == 1 || mask == 3 || mask == 7 || mask == 15;
}

std::string checkModulation(const FrameHeader& h) {
  if (h.flags & 0xE0) return "unknown flag bits";
  // Exactly one of flag bits 0 and 1 must be set.
  if (((h.flags & 1) != 0) == ((h.flags & 2) != 0)) return "neither or both of ASK and FSK";
  return {};
}

// The last bit must lie in the last data byte; an empty frame is written as bit 7 of byte 0.
std::string checkLength(const FrameHeader& h) {
  if (h.dataCount > kMaxDataBytes) return "more than 75 data bytes";
  if (h.lastBit > 7) return "last bit position above 7";
  // An empty frame must be written exactly as byte 0, bit 7; any other position counts as bits
  // with no data.
  if (h.dataCount == 0 && !(h.lastByte == 0 && h.lastBit == 7)) return "bits without data bytes";
  if (h.dataCount > 0 && h.lastByte != h.dataCount - 1) return "last bit outside the data bytes";
  return {};
}

std::string checkTiming(const FrameHeader& h) {
  if (h.settleWord > kMaxSettleWord) return "settle time above 60 ms";
  if (h.bounceCode < 1 || h.bounceCode > 165) return "bounce code outside 1..165";
  if (h.duringCode < 1) return "glitch length code 0";
  if (h.jitterCode > 99) return "jitter above 99 us";
  if (!isRowOfBits(h.tailMask)) return "tail mask not a row of set bits";
  return {};
}

}  // namespace

int FrameHeader::bitCount() const {
  // For example, lastByte 2 and lastBit 3 give 2*8 + 3 + 1 = 20 bits.
  return dataCount == 0 ? 0 : lastByte * 8 + lastBit + 1;
}

int FrameHeader::bitPeriodUnits() const {
  const int tail = 5 * tailCount + std::popcount(static_cast<unsigned>(tailMask));
  // For example, with tailCount 0, tailMask 0, bounceCode 1, afterCode 0 and duringCode 1, the
  // result is 0 + 0 + 30 + 5 + 63 = 98 units.
  return tail + 6 * (bounceCode - 1) + (5 * afterCode + 30) + (3 * duringCode + 2) + 63;
}

std::int64_t FrameHeader::timeOnAirMicros() const {
  // Flag bit 2 says whether there is a settle time at all.
  const std::int64_t settle = (flags & 4) != 0 && settleWord > 257 ? settleWord - 257 : 0;
  const std::int64_t bitsTimesUnits = std::int64_t{bitCount()} * bitPeriodUnits();
  // Rounds up: 20 bits of 98 units make 1960 units, and (1960 + 4) / 5 gives 392 µs.
  return settle + (bitsTimesUnits + 4) / 5;  // 5 units of 200 ns per microsecond
}

std::string readFrameHeader(const std::uint8_t* b, FrameHeader& h) {
  if (b[0] != kFrameStart) return "does not start with 0E";
  h.flags = b[1];
  h.settleWord = word(b + 2);
  h.lastByte = b[4];
  h.lastBit = b[5];
  h.bounceCode = b[6];
  h.afterCode = b[9];
  h.duringCode = b[10];
  h.tailCount = b[11];
  h.jitterCode = b[12];
  h.tailMask = b[13];
  h.dataCount = b[14];
  // Byte 8 is checked here but not kept in the header.
  if (b[8] > 7) return "glitch bit position above 7";
  // The checks run in order and the first non-empty message is returned, so a frame with several
  // faults reports only one.
  for (const auto& check : {checkModulation, checkLength, checkTiming}) {
    std::string why = check(h);
    if (!why.empty()) return why;
  }
  return {};
}

}  // namespace sorvan::dovosim
