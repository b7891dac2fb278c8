#pragma once
// Text-to-integer conversion with the rules every stored number is read by: leading blanks
// skipped, an optional '+' or '-', then decimal digits, or hexadecimal digits after a "$",
// "x" or "0x" prefix. Nothing may follow the digits. Decimal values must fit the width;
// hexadecimal values may use the whole width and wrap (FFFFFFFF reads as -1 in 32 bits).

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvan::text {

std::optional<std::int64_t> toInt64(std::string_view s);
std::optional<std::int32_t> toInt32(std::string_view s);

// Value of one hexadecimal digit in either case, -1 for any other character.
int hexDigitValue(char c);

}  // namespace sorvan::text
