/*
 * Parses integer text: leading spaces, an optional sign, then decimal digits or hex after "$",
 * "x", "X" or "0x". Results are 32- or 64-bit signed values. Decimal overflow is refused, while
 * hex takes the full width and wraps into the sign. toInt64 and toInt32 both go through
 * readInteger.
 */
#include "core/text/IntText.h"

#include <limits>

namespace sorvan::text {
int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

namespace {

// Reads a value of `bits` width (32 or 64).
std::optional<std::int64_t> readInteger(std::string_view s, int bits) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Text that is empty, or only a sign and a prefix, gives nothing.
  if (i >= s.size()) return std::nullopt;

  const std::uint64_t widthMask = bits == 64 ? ~std::uint64_t{0} : 0xFFFFFFFFull;
  std::uint64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    if (hex) {
      const int d = hexDigitValue(s[i]);
      // A digit is refused only when the shift would push set bits out of the width. For 32 bits,
      // "$FFFFFFFF" is accepted and gives -1, while "$100000000" gives nothing.
      if (d < 0 || magnitude > (widthMask >> 4)) return std::nullopt;
      magnitude = (magnitude << 4) | static_cast<std::uint64_t>(d);
    } else {
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
      const std::uint64_t limit = (widthMask >> 1) + (negative ? 1 : 0);
      const auto d = static_cast<std::uint64_t>(s[i] - '0');
      // The test runs before the multiply. For "2147483648", the last step has magnitude
      // 214748364, and (2147483647 - 8) / 10 = 214748363 is smaller, so it fails; with a leading
      // '-' the limit is one higher and it passes.
      if (magnitude > (limit - d) / 10) return std::nullopt;
      magnitude = magnitude * 10 + d;
    }
  }
  // Negating in unsigned arithmetic reaches the minimum value without signed overflow; "-$1" gives
  // -1.
  std::uint64_t value = negative ? (~magnitude + 1) : magnitude;
  value &= widthMask;
  if (bits == 32) return static_cast<std::int64_t>(static_cast<std::int32_t>(value));
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<std::int64_t> toInt64(std::string_view s) {
  return readInteger(s, 64);
}

std::optional<std::int32_t> toInt32(std::string_view s) {
  const auto v = readInteger(s, 32);
  if (!v) return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

}  // namespace sorvan::text
