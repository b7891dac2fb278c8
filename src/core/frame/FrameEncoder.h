#pragma once
// The frame content language (fields "Mode Nbits(Value)") and its encoder into the BitString.

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvan::frame {

inline constexpr int kMaxFrameBits = 600;

struct EncodeResult {
  bool ok = false;
  // The message to show when !ok (Windows-1252).
  std::string message;
  // True for "Frame too long": the count is known and usedText must be shown.
  bool tooLong = false;

  std::string bitString;      // "Result :": the BitString on success, empty otherwise
  std::int64_t bitCount = 0;  // N, exact (also for a too-long frame)
  std::string frameHex;       // BitString padded to whole bytes, upper-case hex (on success)
  std::string usedText;       // "Used bits :": "<N> of 600" (on success and when tooLong)
  std::string durationText;   // "Duration :" (on success)

  // Which result controls the caller updates; "Result :" always shows bitString.
  bool updatesUsedBits() const { return ok || tooLong; }
  bool updatesDuration() const { return ok; }
  // frameBits: N as the 32-bit member holds it (meaningful on success).
  std::int32_t frameBits() const { return static_cast<std::int32_t>(bitCount); }
};

// Encodes `content` (Windows-1252) with the bit duration of `bitItemText` (the text of the
// selected bit-duration item, e.g. "   52.0") and the settle index (-1, no selection, counts as 0).
EncodeResult encodeFrame(std::string_view content, std::string_view bitItemText, int settleIndex);

// Binary digits of `value`, most significant first, no leading zeros; empty for 0 and below.
std::string toBinaryText(std::int64_t value);

// One upper-case hex digit per group of four characters ("1010" -> 'A'). A character other
// than '0' counts as a set bit. A trailing group shorter than four is padded with '0'.
std::string bitsToHex(std::string_view bits);

}  // namespace sorvan::frame
