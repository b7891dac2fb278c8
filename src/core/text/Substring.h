#pragma once
// Position-based text helpers with the 1-based rules that records and files are defined by.
// Texts are 8-bit Windows-1252 bytes held in std::string.

#include <string>
#include <string_view>

namespace sorvan::text {

// Substring from 1-based `from`, `count` characters: empty when `from` is past the end or
// `count` <= 0; a `from` below 1 counts as 1; `count` is cut to what remains.
std::string copy(std::string_view s, long from, long count);

// 1-based position of the first occurrence of `needle` in `s`, 0 when absent.
long pos(std::string_view needle, std::string_view s);

// The text between the first `startMarker` and the first `endMarker`, by the rule of copy():
// copy(record, p + len(startMarker), q - p - len(startMarker)).
std::string fieldBetween(std::string_view record, std::string_view startMarker,
                         std::string_view endMarker);

}  // namespace sorvan::text
