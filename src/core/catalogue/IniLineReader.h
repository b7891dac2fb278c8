#pragma once
// The lines of a configuration file that count, one at a time, under the reading rules every
// configuration file is held to: lines trimmed of bytes <= 0x20, empty lines, ';' comments and
// lines before the first section dropped; "[name]" opens a section; inside one, a line with '='
// is an entry (key before the first '=', value after it, both trimmed), any other line is text.
// The views point into the bytes read, so a big file is walked without copies.

#include <string_view>

#include "core/catalogue/TextLines.h"

namespace sorvan::catalogue {

struct IniLine {
  enum class Kind { Section, Entry, Text };
  Kind kind = Kind::Text;
  std::string_view name;   // the section's name, the entry's key or the whole text line
  std::string_view value;  // the entry's value; empty otherwise
};

class IniLineReader {
 public:
  explicit IniLineReader(std::string_view bytes) : lines_(bytes) {}
  // The next line that counts; false at the end of the text.
  bool next(IniLine& line);

 private:
  LineCursor lines_;
  bool inSection_ = false;
};

}  // namespace sorvan::catalogue
