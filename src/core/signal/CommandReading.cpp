/*
 * Turns raw command bytes into a KeyedFrame by checking them in order before any data byte is
 * read: header length, start byte, data length, then the last-bit word. parametersOfHeader unpacks
 * the header, bitCountOf turns the last-bit word into a bit count, and bitsOf spells that many
 * data bits as '0'/'1' text for keyedFrameOf. Any failed check returns no frame, with the reason.
 */
#include "core/signal/CommandReading.h"

namespace sorvan::signal {
namespace {

constexpr std::uint8_t kFrameStart = 0x0E;
constexpr int kEmptyLastBitWord = 0x0007;

int wordAt(std::span<const std::uint8_t> b, std::size_t at) {
  // High byte first: bytes 0x01 then 0x2C give 300. The caller keeps at + 1 inside the span.
  return b[at] * 256 + b[at + 1];
}

// The bit count the last-bit word gives, or -1 when it does not fit the data bytes.
int bitCountOf(const frame::FrameParameters& p) {
  // With no data bytes, only the word 0x0007 is accepted, and it gives zero bits.
  if (p.dataCount == 0) return p.lastBitWord == kEmptyLastBitWord ? 0 : -1;
  const int lastByte = p.lastBitWord >> 8;
  const int lastBit = p.lastBitWord & 0xFF;
  // The high byte is the index of the last byte and the low byte the last bit inside it. Requiring
  // the last byte to be dataCount - 1 keeps bitsOf inside the data: word 0x0203 with three data
  // bytes gives 2 * 8 + 3 + 1 = 19 bits.
  if (lastByte != p.dataCount - 1 || lastBit > 7) return -1;
  return lastByte * 8 + lastBit + 1;
}

std::string bitsOf(std::span<const std::uint8_t> data, int count) {
  std::string bits;
  bits.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int byte = data[static_cast<std::size_t>(i / 8)];
    // Bits are read most significant first: byte 0xA0 with a count of 3 gives "101".
    bits += ((byte >> (7 - i % 8)) & 1) != 0 ? '1' : '0';
  }
  return bits;
}

}  // namespace

frame::FrameParameters parametersOfHeader(
    std::span<const std::uint8_t, kCommandHeaderSize> header) {
  const std::span<const std::uint8_t> b(header);
  frame::FrameParameters p;
  p.flags = b[1];
  p.settleWord = wordAt(b, 2);
  p.lastBitWord = wordAt(b, 4);
  p.bounceCode = b[6];
  p.glitchBitWord = wordAt(b, 7);
  p.afterCode = b[9];
  p.duringCode = b[10];
  p.tailCount = b[11];
  p.jitterCode = b[12];
  p.tailMask = b[13];
  p.dataCount = b[14];
  return p;
}

CommandReading readCommand(std::span<const std::uint8_t> bytes) {
  // The size test comes first, so bytes[0] and first<15>() never read past a short span.
  if (bytes.size() < kCommandHeaderSize) return {std::nullopt, "shorter than its header"};
  if (bytes[0] != kFrameStart) return {std::nullopt, "does not start with 0E"};
  const auto p = parametersOfHeader(bytes.first<kCommandHeaderSize>());
  const auto data = bytes.subspan(kCommandHeaderSize);
  // Both missing and surplus trailing bytes are refused.
  if (data.size() != static_cast<std::size_t>(p.dataCount)) {
    return {std::nullopt, "data bytes do not match their count"};
  }
  const int count = bitCountOf(p);
  if (count < 0) return {std::nullopt, "last bit outside the data bytes"};
  return {keyedFrameOf(p, bitsOf(data, count)), {}};
}

}  // namespace sorvan::signal
