/*
 * Builds the seven value lists from a fixed shape each (count, first value, step, decimal or
 * integer, padded width, initial selection) rather than from stored strings. Each item text is
 * computed on demand from its index. The lookups scan the items in index order, and because every
 * step is positive, values grow with the index. The baud-rate texts take a bit-duration item text,
 * read it as a whole number of tenths, and divide a fixed numerator by it in integer arithmetic.
 */
#include "core/frame/ValueLists.h"

#include <algorithm>
#include <cstdint>

#include "core/text/IntText.h"

namespace sorvan::frame {
namespace {

// Item i has the value first + i * step (tenths when oneDecimal is set), right-aligned with blanks
// to `width` characters.
struct ListShape {
  std::string_view nameInMessages;
  int count;
  int first;  // in tenths, or units for an integer list
  int step;
  bool oneDecimal;
  int width;
  int initial;
};

const ListShape& shape(ValueList list) {
  // Rows are indexed by the enum's value, so their order must match the ValueList declaration. For
  // Bit, index 0 gives 200 tenths, which reads "   20.0", and index 3304 gives 200 + 6608 = 6808,
  // which reads "  680.8".
  static const ListShape kShapes[] = {
      {"the bit duration list", 3305, 200, 2, true, 7, -1},
      {"the settle time list", 601, 0, 1, true, 7, -1},
      {"the bounce list", 165, 10, 6, true, 5, 0},
      {"the jitter list", 100, 0, 10, true, 5, 0},
      {"the glitch bit list", 600, 0, 1, false, 5, 0},
      {"the glitch delay list", 256, 60, 10, true, 5, 0},
      {"the glitch width list", 256, 10, 6, true, 5, 0},
  };
  return kShapes[static_cast<int>(list)];
}

// A number of tenths with '.' before its last digit, "0." before a single digit.
std::string tenthsText(int tenths) {
  // 5 gives "0.5" and 6808 gives "680.8"; the shapes only ever pass non-negative values.
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::uint64_t pow10(int n) {
  std::uint64_t v = 1;
  while (n-- > 0) v *= 10;
  return v;
}

// num / den rounded half away from zero (both positive).
std::uint64_t divRound(std::uint64_t num, std::uint64_t den) {
  // Adding half the divisor before the truncating division makes an exact half round up: 5 / 2
  // gives 3.
  return (num + den / 2) / den;
}

// num / p in fixed notation with 2 decimals, rounded once, half away from zero, to at most
// 7 significant digits.
std::string rateText(std::uint64_t num, std::uint64_t p) {
  const std::uint64_t whole = num / p;
  const int intDigits = whole == 0 ? 0 : static_cast<int>(std::to_string(whole).size());
  const int decimals = intDigits >= 7 ? 0 : std::min(2, 7 - intDigits);
  // Rounds once at the number of decimals that keeps 7 significant digits, then scales to
  // hundredths. For p = 200 and num = 10000000, whole is 50000 (5 digits), so decimals is 2 and
  // hundredths is 5000000, which reads "50000.00".
  const std::uint64_t hundredths = divRound(num * pow10(decimals), p) * pow10(2 - decimals);
  const std::uint64_t cents = hundredths % 100;
  // Cents below 10 get a leading zero, so 5 hundredths read ".05".
  return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents) +
         " bds";
}

// An item's text as its value reads: without the blanks (and control characters) that
// right-align it.
std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  return text;
}

std::optional<std::string> rateFromItem(std::string_view bitItemText, std::uint64_t num) {
  // A text of fewer than two characters cannot hold the one-decimal form.
  if (bitItemText.size() < 2) return std::nullopt;
  std::string withoutPoint(bitItemText);
  // Removes the character second from the end, the '.' of the one decimal, so "   20.0" becomes "
  // 200", a count of tenths.
  withoutPoint.erase(withoutPoint.size() - 2, 1);
  const auto p = text::toInt32(withoutPoint);
  // A non-number, zero or a negative value gives no rate, so the division in rateText never has a
  // zero divisor.
  if (!p || *p <= 0) return std::nullopt;
  return rateText(num, static_cast<std::uint64_t>(*p));
}

}  // namespace

std::string_view listNameInMessages(ValueList list) {
  return shape(list).nameInMessages;
}

int itemCount(ValueList list) {
  return shape(list).count;
}

std::string itemText(ValueList list, int index) {
  const ListShape& s = shape(list);
  if (index < 0 || index >= s.count) return {};
  const int value = s.first + index * s.step;
  const std::string text = s.oneDecimal ? tenthsText(value) : std::to_string(value);
  const auto width = static_cast<size_t>(s.width);
  // Text already as long as the width is kept whole, without truncation.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::vector<std::string> itemTexts(ValueList list) {
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(itemCount(list)));
  for (int i = 0; i < itemCount(list); ++i) items.push_back(itemText(list, i));
  return items;
}

int initialSelection(ValueList list) {
  return shape(list).initial;
}

int findItem(ValueList list, std::string_view value) {
  // Generates and compares every item in turn; the bit list has 3305 items.
  for (int i = 0; i < itemCount(list); ++i) {
    const std::string item = itemText(list, i);
    // The match is exact, so "52" does not match "52.0"; findTypedItem adds the prefix match.
    if (withoutLeadingBlanks(item) == value) return i;
  }
  return -1;
}

int findTypedItem(ValueList list, std::string_view typed) {
  typed = withoutLeadingBlanks(typed);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  if (typed.empty()) return -1;
  // An exact match wins over a prefix match at a lower index.
  if (const int exact = findItem(list, typed); exact >= 0) return exact;
  for (int i = 0; i < itemCount(list); ++i) {
    const std::string item = itemText(list, i);
    if (withoutLeadingBlanks(item).starts_with(typed)) return i;
  }
  return -1;
}

std::optional<std::string> baudRateText(std::string_view bitItemText) {
  return rateFromItem(bitItemText, 10000000);
}

std::optional<std::string> manchesterRateText(std::string_view bitItemText) {
  // Half the numerator gives half the rate: "   20.0" gives "25000.00 bds".
  return rateFromItem(bitItemText, 5000000);
}

}  // namespace sorvan::frame
