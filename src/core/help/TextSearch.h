#pragma once
// Forward text search in Windows-1252 text, with or without regard to letter case.

#include <optional>
#include <string_view>

namespace sorvan::help {

// The lower-case form of a Windows-1252 letter (A-Z, the accented capitals, Š Œ Ž Ÿ); any
// other character as it is.
char lowerCase(char c);

// Index of the first occurrence of `needle` in `text` that starts at or after `from`; none
// when there is none before the end (the search does not wrap) or `needle` is empty.
std::optional<int> findForward(std::string_view text, std::string_view needle, int from,
                               bool matchCase);

}  // namespace sorvan::help
