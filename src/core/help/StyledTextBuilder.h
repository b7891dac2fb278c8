#pragma once
// Builds a StyledText character by character: runs of equal format are merged, empty runs
// never appear, and the size is bounded so that no input can make the model grow without end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/help/StyledText.h"

namespace sorvan::help {

struct TextLimits {
  // Characters kept, line breaks included; with every break shown as two characters the
  // displayed text still fits a signed 32-bit index.
  std::size_t maxCharacters = std::size_t{16} << 20;
  // Runs and paragraphs together: each costs a few dozen bytes however short it is.
  std::size_t maxPieces = std::size_t{1} << 20;
};

class StyledTextBuilder {
 public:
  explicit StyledTextBuilder(TextLimits limits = {});

  // Appends one character: '\n' is a line break inside the paragraph, '\t' a tab; other
  // control characters are dropped.
  void append(char c, const CharFormat& format);
  // Appends each character of `text` as append() does.
  void append(std::string_view text, const CharFormat& format);
  // Ends the paragraph under way, giving it `alignment`, and opens the next one.
  void endParagraph(Alignment alignment);
  // The text so far, the last paragraph given `alignment`. The builder is left empty.
  StyledText finish(Alignment alignment, std::vector<std::string> fonts);

  // True once a limit was reached: everything offered since has been dropped.
  bool truncated() const { return truncated_; }

 private:
  bool roomFor(std::size_t characters, std::size_t pieces);
  void appendKept(std::string_view text, const CharFormat& format);

  TextLimits limits_;
  StyledText text_;
  std::size_t characters_ = 0;
  std::size_t pieces_ = 1;
  bool truncated_ = false;
};

}  // namespace sorvan::help
