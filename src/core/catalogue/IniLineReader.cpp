/*
 * Walks LineCursor lines, trims them and classifies each as section header, entry or text,
 * skipping blanks, comments and anything before the first header.
 */
#include "core/catalogue/IniLineReader.h"

namespace sorvan::catalogue {

bool IniLineReader::next(IniLine& out) {
  for (std::string_view raw; lines_.next(raw);) {
    const std::string_view line = trimBlanks(raw);
    if (line.empty() || line.front() == ';') continue;
    // Two characters at least, so a lone "[" is not a header; "[]" opens a section with an empty
    // name.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inSection_ = true;
      out = {IniLine::Kind::Section, trimBlanks(line.substr(1, line.size() - 2)), {}};
      return true;
    }
    if (!inSection_) continue;
    // The first '=' splits, so a value may itself hold '=': "a=b=c" gives key "a", value "b=c".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      out = {IniLine::Kind::Text, line, {}};
    } else {
      out = {IniLine::Kind::Entry, trimBlanks(line.substr(0, equals)),
             trimBlanks(line.substr(equals + 1))};
    }
    return true;
  }
  return false;
}

}  // namespace sorvan::catalogue
