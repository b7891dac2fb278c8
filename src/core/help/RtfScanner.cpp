/*
 * Turns the source into tokens one call at a time, with the read position at_ as the only state.
 * next() returns braces and plain characters itself, passes over raw line ends, and hands a
 * backslash to afterBackslash(), which yields a \'hh byte, a control symbol or, for a letter, a
 * control word read by controlWord(). skipBytes() moves the same position past \binN data.
 */
#include "core/help/RtfScanner.h"

#include <algorithm>

#include "core/text/IntText.h"

namespace sorvan::help {
namespace {

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

RtfToken token(RtfToken::Kind kind, char character = '\0') {
  RtfToken t;
  t.kind = kind;
  t.character = character;
  return t;
}

}  // namespace

RtfToken RtfScanner::next() {
  while (at_ < source_.size()) {
    const char c = source_[at_++];
    switch (c) {
      case '{':
        return token(RtfToken::Kind::GroupOpen);
      case '}':
        return token(RtfToken::Kind::GroupClose);
      case '\\':
        return afterBackslash();
      case '\r':
      case '\n':
        continue;
      default:
        return token(RtfToken::Kind::Character, c);
    }
  }
  // Past the end every call returns the End token, so the reader can keep asking.
  return RtfToken{};
}

void RtfScanner::skipBytes(long count) {
  if (count <= 0) return;
  const std::size_t left = source_.size() - at_;
  at_ += static_cast<std::size_t>(count) < left ? static_cast<std::size_t>(count) : left;
}

RtfToken RtfScanner::afterBackslash() {
  // A backslash as the last byte yields End rather than a symbol.
  if (at_ >= source_.size()) return RtfToken{};
  const char c = source_[at_];
  if (isLetter(c)) return controlWord();
  ++at_;
  // Both hex digits must be present and valid, e.g. \'e9 gives 14*16+9 = 233; otherwise the quote
  // is returned as a control symbol and the following bytes are read as text.
  if (c == '\'' && at_ + 1 < source_.size()) {
    const int high = text::hexDigitValue(source_[at_]);
    const int low = text::hexDigitValue(source_[at_ + 1]);
    if (high >= 0 && low >= 0) {
      at_ += 2;
      return token(RtfToken::Kind::HexByte, static_cast<char>(high * 16 + low));
    }
  }
  return token(RtfToken::Kind::ControlSymbol, c);
}

RtfToken RtfScanner::controlWord() {
  RtfToken word = token(RtfToken::Kind::ControlWord);
  const std::size_t start = at_;
  while (at_ < source_.size() && isLetter(source_[at_])) ++at_;
  // All the letters are consumed even when only the first kMaxWordLength are kept in the word.
  word.word = source_.substr(start, std::min(at_ - start, kMaxWordLength));
  bool negative = false;
  // A minus counts only when a digit follows, so "\x-" leaves the '-' to be read as text.
  if (at_ + 1 < source_.size() && source_[at_] == '-' && isDigit(source_[at_ + 1])) {
    negative = true;
    ++at_;
  }
  long value = 0;
  while (at_ < source_.size() && isDigit(source_[at_])) {
    word.hasParameter = true;
    // Further digits keep the value at kMaxParameter, e.g. \fs99999999999 reads as 1000000000.
    value = std::min<long>(value * 10 + (source_[at_] - '0'), kMaxParameter);
    ++at_;
  }
  word.parameter = static_cast<int>(negative ? -value : value);
  if (at_ < source_.size() && source_[at_] == ' ') ++at_;  // the delimiter belongs to the word
  return word;
}

}  // namespace sorvan::help
