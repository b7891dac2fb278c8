/*
 * Reads decimal text and formats the frame duration line shown for a bit count, using one shared
 * rounding to one decimal.
 */
#include "core/frame/DurationText.h"

#include <cmath>

namespace sorvan::frame {

// Only leading spaces are skipped; a trailing space, a sign or a second point gives nothing.
std::optional<long double> readDecimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  std::uint64_t mantissa = 0;
  int digits = 0;
  int decimals = 0;
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9' && digits < 18) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      if (point) ++decimals;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  long double scale = 1.0L;
  for (int i = 0; i < decimals; ++i) scale *= 10.0L;
  // "8.68" gives mantissa 868 and two decimals, so 868 / 100.
  return static_cast<long double>(mantissa) / scale;
}

std::string oneDecimalText(float value) {
  // A float times 10 is exact in a double, and so is adding the half.
  const double scaled = static_cast<double>(std::fabs(value)) * 10.0;
  // Rounds the magnitude half up, so values round half away from zero: 2.25 gives 23 tenths,
  // "2.3".
  const auto tenths = static_cast<std::int64_t>(std::floor(scaled + 0.5));
  // A negative that rounds to zero, such as -0.04, prints "0.0" without a sign.
  const std::string sign = value < 0 && tenths != 0 ? "-" : "";
  return sign + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::optional<std::string> durationText(std::int64_t bitCount, std::string_view bitItemText,
                                        int settleIndex) {
  const auto bitUs = readDecimal(bitItemText);
  if (!bitUs) return std::nullopt;
  const auto n = static_cast<long double>(bitCount);
  // 100 bits at "8.68" gives 868 * 0.001 = 0.868, shown as "100 bits = 0.9ms".
  const auto d = static_cast<float>(*bitUs * (n * 0.001L));
  std::string text = std::to_string(bitCount) + " bit" + (bitCount == 1 ? "" : "s") + " = " +
                     oneDecimalText(d) + "ms";
  // Index 0 or below adds nothing; index 5 adds 0.5 to give "(+ Settle time = 1.4 ms)" for the
  // example above.
  if (settleIndex > 0) {
    const auto t = static_cast<float>(static_cast<long double>(settleIndex) * 0.1L +
                                      static_cast<long double>(d));
    text += "   (+ Settle time = " + oneDecimalText(t) + " ms)";
  }
  return text;
}

}  // namespace sorvan::frame
