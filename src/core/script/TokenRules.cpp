/*
 * Recognizes the forms a token may take, variable, decimal, hexadecimal or binary, and converts
 * them to 32-bit values. The is* predicates test only the characters. decimalValue and
 * variableNumber refuse values that do not fit and return nothing. hexValue and binaryValue assume
 * a token that their predicate has accepted, and they wrap modulo 2^32.
 */
#include "core/script/TokenRules.h"

#include <algorithm>

namespace sorvan::script {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isUpperHexDigit(char c) {
  return isDigit(c) || (c >= 'A' && c <= 'F');
}
bool isBinaryDigit(char c) {
  return c == '0' || c == '1';
}

template <typename Pred>
bool allOf(std::string_view text, Pred pred) {
  return std::all_of(text.begin(), text.end(), pred);
}

// Digits then one basis letter: the form shared by hexadecimal and binary constants.
template <typename Pred>
bool isBasedConstant(std::string_view token, char basis, Pred isDigitOfBasis) {
  // The size of at least 2 refuses a bare basis letter. "1Fh" passes, but "1fh" does not, because
  // only upper-case hex digits count.
  return token.size() >= 2 && token.back() == basis &&
         allOf(token.substr(0, token.size() - 1), isDigitOfBasis);
}

// Wraps like the 32-bit accumulator the values were always read into.
std::int32_t lowBits(std::uint32_t value) {
  return static_cast<std::int32_t>(value);
}

}  // namespace

bool isVariable(std::string_view token) {
  // A bare "V" passes, because all_of on an empty range is true; variableNumber then refuses it.
  return !token.empty() && token.front() == 'V' && allOf(token.substr(1), isDigit);
}

bool isHexConstant(std::string_view token) {
  return isBasedConstant(token, 'h', isUpperHexDigit);
}

bool isDecimalConstant(std::string_view token) {
  // The '-' may sit anywhere, so "-" and "1-2" pass here; decimalValue refuses both.
  return !token.empty() && allOf(token, [](char c) { return isDigit(c) || c == '-'; });
}

bool isBinaryConstant(std::string_view token) {
  return isBasedConstant(token, 'b', isBinaryDigit);
}

std::optional<std::int32_t> variableNumber(std::string_view token) {
  if (token.empty() || token.front() != 'V') return std::nullopt;
  const std::string_view digits = token.substr(1);
  if (digits.empty() || !allOf(digits, isDigit)) return std::nullopt;
  // Too many digits gives nothing, but the 0..255 bound is enforced by the check, not here.
  return decimalValue(digits);
}

std::optional<std::int32_t> decimalValue(std::string_view token) {
  const bool negative = !token.empty() && token.front() == '-';
  const std::string_view digits = negative ? token.substr(1) : token;
  if (digits.empty() || !allOf(digits, isDigit)) return std::nullopt;
  // The magnitude of -2147483648 is one more than the largest positive value.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    magnitude = magnitude * 10 + (c - '0');
    // The test runs after each digit, so the magnitude stays below about 2^35 and the int64 cannot
    // overflow.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t hexValue(std::string_view token) {
  std::uint32_t value = 0;
  // The basis letter is dropped. An empty token converts no digits and gives 0.
  for (const char c : token.substr(0, token.empty() ? 0 : token.size() - 1)) {
    const std::uint32_t digit =
        isDigit(c) ? static_cast<std::uint32_t>(c - '0') : static_cast<std::uint32_t>(c - 'A' + 10);
    // Unsigned arithmetic wraps: "100000000h" is 2^32 and gives 0, and "FFFFFFFFh" gives -1
    // through lowBits.
    value = value * 16 + digit;
  }
  return lowBits(value);
}

std::int32_t binaryValue(std::string_view token) {
  std::uint32_t value = 0;
  for (const char c : token.substr(0, token.empty() ? 0 : token.size() - 1)) {
    // Each digit shifts the value left by one bit. The same wrap applies: 33 digits lose the
    // leading one.
    value = value * 2 + (c == '1' ? 1u : 0u);
  }
  return lowBits(value);
}

}  // namespace sorvan::script
