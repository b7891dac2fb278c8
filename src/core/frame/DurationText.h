#pragma once
// The frame duration text shown after "Duration :" ("12 bits = 0.2ms   (+ Settle time = 10.2 ms)").
// The arithmetic is the one the module's users know the figures from: the bit duration
// times N x 0.001 in extended precision, kept as a 32-bit float, written with one decimal
// rounded half away from zero, '.' whatever the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorvan::frame {

// The number in a bit-duration item text ("   52.0" -> 52.0); empty when not a number.
std::optional<long double> readDecimal(std::string_view text);

// `value` with one decimal, rounded half away from zero ("408.5", "0.0").
std::string oneDecimalText(float value);

// Empty optional when `bitItemText` holds no number (no bit duration selected).
std::optional<std::string> durationText(std::int64_t bitCount, std::string_view bitItemText,
                                        int settleIndex);

}  // namespace sorvan::frame
