/*
 * Case folding and forward search over Windows-1252 text. findForward() compares characters
 * through lowerCase() unless matchCase is set.
 */
#include "core/help/TextSearch.h"

#include <algorithm>
#include <functional>

namespace sorvan::help {

char lowerCase(char c) {
  const auto b = static_cast<unsigned char>(c);
  // A-Z and the capitals 0xC0-0xDE (0xD7 excepted) sit 0x20 below their lower-case forms, e.g.
  // 0xC9 becomes 0xE9. The switch below handles the capitals outside that range.
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7))
    return static_cast<char>(b + 0x20);
  switch (b) {
    case 0x8A:
      return '\x9A';  // Š
    case 0x8C:
      return '\x9C';  // Œ
    case 0x8E:
      return '\x9E';  // Ž
    case 0x9F:
      return '\xFF';  // Ÿ
    default:
      return c;
  }
}

std::optional<int> findForward(std::string_view text, std::string_view needle, int from,
                               bool matchCase) {
  // A `from` equal to the text's length is allowed but finds nothing.
  if (needle.empty() || from < 0 || static_cast<std::size_t>(from) > text.size())
    return std::nullopt;
  const auto equal = [matchCase](char a, char b) {
    return matchCase ? a == b : lowerCase(a) == lowerCase(b);
  };
  const auto begin = text.begin() + from;
  const auto found =
      std::search(begin, text.end(), std::default_searcher(needle.begin(), needle.end(), equal));
  if (found == text.end()) return std::nullopt;
  // The index counts from the start of `text`, not from `from`.
  return static_cast<int>(found - text.begin());
}

}  // namespace sorvan::help
