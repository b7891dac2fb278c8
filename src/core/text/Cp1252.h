#pragma once
// Conversion between the system's 8-bit Windows-1252 texts and UTF-8, used only at the
// boundaries (Qt widgets, terminal output, command-line arguments).

#include <string>
#include <string_view>

namespace sorvan::text {

std::string cp1252ToUtf8(std::string_view cp1252);

// Characters with no Windows-1252 byte become '?', the C1 controls U+0080..U+009F too (so
// the five bytes Windows-1252 leaves undefined do not survive a round trip). Invalid UTF-8
// bytes are taken as Windows-1252 bytes as they stand, so an 8-bit argument survives unchanged.
std::string utf8ToCp1252(std::string_view utf8);

// True when Windows-1252 has a byte for the character (never for the C1 controls).
bool hasCp1252Byte(char32_t codePoint);

// The characters of a UTF-8 text that have no Windows-1252 byte (the C1 controls among
// them), each once, in order of appearance: printable ones as UTF-8, C1 controls as "U+0085".
// Invalid UTF-8 bytes are no characters and are not listed. Empty when every one has a byte.
std::string charactersWithoutCp1252Byte(std::string_view utf8);

// The short explanation shown where such characters were typed; empty when there are none.
std::string cp1252RefusalNote(std::string_view utf8);

inline constexpr char kPilcrow = '\xB6';
inline constexpr char kMicro = '\xB5';
inline constexpr char kSection = '\xA7';

}  // namespace sorvan::text
