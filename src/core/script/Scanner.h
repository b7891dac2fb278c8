#pragma once
// Splits one script line into tokens. Words end at separators (codes 0-32 and 128-255, and
// '(', ')', ',', ';'), so parentheses and commas only separate; a double quote starts a
// string token that keeps its quotes and everything up to the closing quote; ';' outside a
// string starts a comment that runs to the end of the line.

#include <string>
#include <string_view>
#include <vector>

namespace sorvan::script {

bool isSeparator(char c);

// The tokens of `line` in order. A word cut by a double quote gives no token; a string still
// open at the end of the line is dropped.
std::vector<std::string> scanLine(std::string_view line);

// The same, into `tokens` (emptied first), so a caller can reuse its storage.
void scanLine(std::string_view line, std::vector<std::string>& tokens);

}  // namespace sorvan::script
