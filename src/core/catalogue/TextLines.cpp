/*
 * Cuts text into lines as views with LineCursor and trims blank bytes; the INI and record list
 * readers build on both.
 */
#include "core/catalogue/TextLines.h"

namespace sorvan::catalogue {

namespace {

bool isBlank(char c) {
  // Covers NUL and every control byte as well as the space.
  return static_cast<unsigned char>(c) <= 0x20;
}

}  // namespace

bool LineCursor::next(std::string_view& line) {
  // After a final line end at_ equals the size, so no empty last line is reported; empty input
  // gives no lines.
  if (at_ >= bytes_.size()) return false;
  const std::size_t end = bytes_.find_first_of("\r\n", at_);
  if (end == std::string_view::npos) {
    line = bytes_.substr(at_);
    at_ = bytes_.size();
    return true;
  }
  line = bytes_.substr(at_, end - at_);
  // CR LF is one break; "\n\r" is two, with an empty line between.
  const bool crLf = bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n';
  at_ = end + (crLf ? 2 : 1);
  return true;
}

std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  LineCursor cursor(bytes);
  for (std::string_view line; cursor.next(line);) lines.push_back(line);
  return lines;
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace sorvan::catalogue
