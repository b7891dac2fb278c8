/*
 * Picks the file that replaces the built-in help by matching names against a fixed prefix and
 * suffix, with ASCII letter case ignored, and taking the first match in sorted order.
 */
#include "core/help/HelpFileChoice.h"

#include <algorithm>
#include <string_view>

namespace sorvan::help {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Only 'A' to 'Z' are folded; all other bytes, accented letters included, must match exactly.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

bool isHelpFileName(const std::string& fileName) {
  constexpr std::string_view prefix = "Sorvan";
  constexpr std::string_view suffix = ".rtf";
  const std::string_view name = fileName;
  // The length check comes first so that the suffix substr never starts before the name, which
  // would throw std::out_of_range for names under four characters.
  return name.size() >= prefix.size() + suffix.size() &&
         equalIgnoringCase(name.substr(0, prefix.size()), prefix) &&
         equalIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

std::optional<std::string> chooseHelpFile(std::vector<std::string> fileNames) {
  // std::sort compares bytes, so upper-case letters sort before lower-case ones and "SORVAN.rtf"
  // is chosen over "Sorvan.rtf".
  std::sort(fileNames.begin(), fileNames.end());
  for (std::string& name : fileNames) {
    if (isHelpFileName(name)) return std::move(name);
  }
  return std::nullopt;
}

}  // namespace sorvan::help
