#pragma once
// What a statement token is: a variable ("V" and decimal digits), a constant in hexadecimal
// ("0Ah", capitals only), decimal ("-5") or binary ("101b"), a label reference ("Loop:") or
// a string. Each test looks at one token only.

#include <cstdint>
#include <optional>
#include <string_view>

namespace sorvan::script {

// 'V' followed by decimal digits only; a bare "V" passes (its number does not convert).
bool isVariable(std::string_view token);
// At least two characters: digits '0'-'9' or 'A'-'F', then 'h'.
bool isHexConstant(std::string_view token);
// At least one character, each a digit or '-'.
bool isDecimalConstant(std::string_view token);
// At least two characters: '0' or '1', then 'b'.
bool isBinaryConstant(std::string_view token);

// The digits after the 'V' as a signed 32-bit decimal number; nothing when they are not one.
std::optional<std::int32_t> variableNumber(std::string_view token);
// An optional leading '-' then decimal digits (leading zeros allowed), within signed 32 bits;
// nothing for "5-3", "1-", "--2", "2147483648"...
std::optional<std::int32_t> decimalValue(std::string_view token);
// The digits before the basis letter, only the low 32 bits kept ("FFFFFFFFh" is -1).
std::int32_t hexValue(std::string_view token);
std::int32_t binaryValue(std::string_view token);

}  // namespace sorvan::script
