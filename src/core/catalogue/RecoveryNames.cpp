/*
 * Builds and recognises recovery copy names and the restart question, all from a LocalTime through
 * one snprintf pattern each. Zero-padded fixed-width fields make the names sort by date, which
 * recoveryCopiesToRemove uses to keep the newest.
 */
#include "core/catalogue/RecoveryNames.h"

#include <algorithm>
#include <cstdio>

namespace sorvan::catalogue {

namespace {

constexpr std::string_view kPrefix = "recovery-";
constexpr std::string_view kSuffix = ".cfg";
constexpr std::size_t kStampLength = 17;  // YYYY-MM-DD-HHMMSS

std::string format(const char* pattern, const LocalTime& t) {
  // Large enough for both patterns with six int fields at their widest.
  char text[160];
  std::snprintf(text, sizeof text, pattern, t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string recoveryCopyName(const LocalTime& when) {
  return format("recovery-%04d-%02d-%02d-%02d%02d%02d.cfg", when);
}

bool isRecoveryCopyName(std::string_view name) {
  // Exactly 9 + 17 + 4 = 30 characters; a year outside four digits gives another length and is
  // rejected.
  if (name.size() != kPrefix.size() + kStampLength + kSuffix.size()) return false;
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  const std::string_view stamp = name.substr(kPrefix.size(), kStampLength);
  for (std::size_t i = 0; i < stamp.size(); ++i) {
    // The dashes of "YYYY-MM-DD-HHMMSS" sit at 4, 7 and 10; every other place must be a digit,
    // with no range check.
    const bool dash = i == 4 || i == 7 || i == 10;
    if (dash ? stamp[i] != '-' : !isDigit(stamp[i])) return false;
  }
  return true;
}

std::vector<std::string> recoveryCopiesToRemove(std::vector<std::string> names, int kept) {
  std::erase_if(names, [](const std::string& n) { return !isRecoveryCopyName(n); });
  // Descending order puts the newest first, since equal-width zero-padded stamps compare as dates
  // do.
  std::sort(names.begin(), names.end(), std::greater<>());
  // A negative kept counts as 0, so every copy is returned; with seven copies and kept 5, the two
  // oldest are.
  if (names.size() <= static_cast<std::size_t>(std::max(kept, 0))) return {};
  return {names.begin() + std::max(kept, 0), names.end()};
}

std::string recoveryQuestion(const LocalTime& when) {
  return format(
      "Sorvan did not close normally on %04d-%02d-%02d %02d:%02d:%02d. Restore the "
      "catalogue as it was then?",
      when);
}

}  // namespace sorvan::catalogue
