/*
 * Splits a line into tokens with one pass and a three-state machine: between tokens, inside a
 * word, or inside a quoted string. Each token is copied out of the line when it closes. For
 * example, `Goto L1;c` gives "Goto" and "L1", and the ';' stops the scan.
 */
#include "core/script/Scanner.h"

#include <cstddef>

namespace sorvan::script {

namespace {

// InString holds until the next double quote, so separators and ';' inside a string are kept.
enum class ScanState { BetweenTokens, InWord, InString };

}  // namespace

bool isSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code <= 32 || code >= 128 || c == '(' || c == ')' || c == ',' || c == ';';
}

void scanLine(std::string_view line, std::vector<std::string>& tokens) {
  tokens.clear();
  auto state = ScanState::BetweenTokens;
  std::size_t start = 0;
  // One blank after the last character closes a word that ends the line.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    // The blank added at i == size closes a word that runs to the end of the line.
    const char c = i < line.size() ? line[i] : ' ';
    if (state == ScanState::InString) {
      if (c == '"') {
        // The length i - start + 1 keeps both quotes, so `"a b"` becomes one token of five
        // characters.
        tokens.emplace_back(line.substr(start, i - start + 1));
        state = ScanState::BetweenTokens;
      }
      continue;
    }
    if (c == '"') {
      state = ScanState::InString;  // a word in progress is dropped
      start = i;
    } else if (isSeparator(c)) {
      if (state == ScanState::InWord) tokens.emplace_back(line.substr(start, i - start));
      state = ScanState::BetweenTokens;
    } else if (state == ScanState::BetweenTokens) {
      state = ScanState::InWord;
      start = i;
    }
    // The ';' has already closed any open word above, so returning here loses nothing before the
    // comment.
    if (c == ';') return;
  }
}

std::vector<std::string> scanLine(std::string_view line) {
  std::vector<std::string> tokens;
  scanLine(line, tokens);
  return tokens;
}

}  // namespace sorvan::script
