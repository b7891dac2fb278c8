/*
 * Maps positions between the two-character line breaks of the display string and the one-character
 * breaks of a text view, using two sorted arrays built in one pass; each conversion is one binary
 * search.
 */
#include "core/help/LineBreakIndex.h"

#include <algorithm>

namespace sorvan::help {

LineBreakIndex::LineBreakIndex(std::string_view displayedText) {
  for (std::size_t i = 0; i + 1 < displayedText.size(); ++i) {
    if (displayedText[i] == '\r' && displayedText[i + 1] == '\n') {
      const int start = static_cast<int>(i);
      // Each earlier break makes the view one shorter, so a break whose '\r' is at display index
      // 10, with two breaks before it, sits at view position 8.
      breakPositions_.push_back(start - static_cast<int>(breakStarts_.size()));
      breakStarts_.push_back(start);
      ++i;
    }
  }
}

int LineBreakIndex::viewPosition(int displayIndex) const {
  // Every break whose '\n' lies before `displayIndex` counts one character less.
  const auto before = std::lower_bound(breakStarts_.begin(), breakStarts_.end(), displayIndex - 1) -
                      breakStarts_.begin();
  // For example, with one break at display index 5, indexes 5, 6 and 7 map to view positions 5, 6
  // and 6.
  return displayIndex - static_cast<int>(before);
}

int LineBreakIndex::displayIndex(int viewPosition) const {
  const auto before =
      std::lower_bound(breakPositions_.begin(), breakPositions_.end(), viewPosition) -
      breakPositions_.begin();
  // For example, with one break at view position 5, view position 5 maps to display index 5 (the
  // '\r') and view position 6 maps to display index 7.
  return viewPosition + static_cast<int>(before);
}

}  // namespace sorvan::help
