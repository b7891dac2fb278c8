#pragma once
// The Windows-1252 byte of a Unicode code point, for \uN in rich text.

#include <optional>

namespace sorvan::help {

// None when Windows-1252 has no such character.
std::optional<char> unicodeToCp1252(int codePoint);

}  // namespace sorvan::help
