#pragma once
// Texts from files and the module shown on a terminal. A name read from a file may hold any
// byte; written raw, an escape sequence in it would clear the screen, move the cursor or
// retitle the window, so control characters are shown escaped instead.

#include <string>
#include <string_view>

namespace sorvan::text {

enum class LineBreaks { Escaped, Kept };

// Windows-1252 `text` as UTF-8 with every control character written as an escape: "\t",
// "\r", "\n" and "\xHH" for the other C0 controls, DEL and the five bytes Windows-1252 leaves
// undefined (which would be C1 controls). A backslash stays as it is. With LineBreaks::Kept,
// '\n' is written as a line break (messages of several lines).
std::string terminalText(std::string_view text, LineBreaks lineBreaks = LineBreaks::Escaped);

}  // namespace sorvan::text
