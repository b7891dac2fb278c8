#pragma once
// How a remote command text is taken apart. Texts are compared byte for byte: no trimming,
// letter case counts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::remote {

// The longest argument kept; the rest of a longer one is ignored.
inline constexpr std::size_t kMaxArgumentLength = 1000;

struct CommandText {
  std::string word;      // everything before the first '>', or the whole text
  std::string argument;  // everything after it, cut to kMaxArgumentLength
};

CommandText splitCommand(std::string_view command);

// The next comma-separated field of `rest`, which loses it and its comma. Does nothing and
// gives the empty text when `reply` is set already; sets `reply` to "(Syntax error)" and gives
// the empty text when `rest` holds no comma.
std::string takeNextField(std::string& rest, std::string& reply);

// Index of the first item whose text, without its leading characters of code 32 or less
// (blanks and control characters), equals `value`; -1 when none does.
int findListItem(const std::vector<std::string>& items, std::string_view value);

}  // namespace sorvan::remote
