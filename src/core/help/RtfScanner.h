#pragma once
// Splits rich text into its tokens: braces, control words with their parameter, control
// symbols, \'hh bytes and plain characters. Raw line ends are not tokens (rich text ignores
// them). Each call consumes at least one byte, so a scan is linear in the input.

#include <cstddef>
#include <string_view>

namespace sorvan::help {

struct RtfToken {
  enum class Kind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Character };
  Kind kind = Kind::End;
  std::string_view word;  // ControlWord: its letters, at most kMaxWordLength of them
  bool hasParameter = false;
  int parameter = 0;   // saturated at +/- kMaxParameter
  char character = 0;  // ControlSymbol: the symbol; HexByte: the byte; Character: itself
};

class RtfScanner {
 public:
  static constexpr std::size_t kMaxWordLength = 32;
  static constexpr int kMaxParameter = 1'000'000'000;

  explicit RtfScanner(std::string_view source) : source_(source) {}

  RtfToken next();
  // Passes over `count` bytes of binary data (\binN), or to the end.
  void skipBytes(long count);

 private:
  RtfToken controlWord();
  RtfToken afterBackslash();

  std::string_view source_;
  std::size_t at_ = 0;
};

}  // namespace sorvan::help
