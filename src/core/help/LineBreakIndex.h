#pragma once
// Converts between two ways of counting positions in a displayed help text: the display
// index, where each line break is the two characters "\r\n" (the positions a help document
// records), and the view position of a text view that holds each line break as one character.

#include <string_view>
#include <vector>

namespace sorvan::help {

class LineBreakIndex {
 public:
  LineBreakIndex() = default;
  explicit LineBreakIndex(std::string_view displayedText);

  // The view position of display index `displayIndex`: a break's '\r' maps to the view's
  // break and its '\n' to the position after it, so a range that takes in the '\r' takes in
  // the break.
  int viewPosition(int displayIndex) const;
  // The display index of view position `viewPosition`: a line break maps to its '\r'.
  int displayIndex(int viewPosition) const;

 private:
  std::vector<int> breakStarts_;     // display index of each break's '\r'
  std::vector<int> breakPositions_;  // view position of each break
};

}  // namespace sorvan::help
