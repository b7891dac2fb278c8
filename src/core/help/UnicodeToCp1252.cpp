#include "core/help/UnicodeToCp1252.h"

#include <string>

#include "core/text/Cp1252.h"

namespace sorvan::help {

// Goes through the system's one conversion table by way of UTF-8, so the two never disagree.
std::optional<char> unicodeToCp1252(int codePoint) {
  if (codePoint < 0 || codePoint > 0xFFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return std::nullopt;
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  const auto cp = static_cast<unsigned>(codePoint);
  std::string utf8;
  if (cp < 0x800) {
    utf8 += static_cast<char>(0xC0 | (cp >> 6));
  } else {
    utf8 += static_cast<char>(0xE0 | (cp >> 12));
    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (cp & 0x3F));
  const std::string converted = text::utf8ToCp1252(utf8);
  if (converted.size() != 1 || converted[0] == '?') return std::nullopt;
  return converted[0];
}

}  // namespace sorvan::help
