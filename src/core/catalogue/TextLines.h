#pragma once
// Splitting file text into lines the way every file of the system is read.

#include <cstddef>
#include <string_view>
#include <vector>

namespace sorvan::catalogue {

// The lines of `bytes` one at a time, as views into it: CR LF, CR and LF each end a line; a
// final line end adds no line. Nothing is copied, so a big file is walked in place.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}
  // The next line; false at the end of the text.
  bool next(std::string_view& line);

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Every line at once, by the same rule.
std::vector<std::string_view> splitLines(std::string_view bytes);

// `text` without the leading and trailing bytes at or below the blank (0x00..0x20).
std::string_view trimBlanks(std::string_view text);

}  // namespace sorvan::catalogue
