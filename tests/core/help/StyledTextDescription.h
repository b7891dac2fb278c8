#pragma once
// A compact text form of a StyledText for table tests: paragraphs joined by '|', a paragraph
// that is not left-aligned prefixed by "qc:", "qr:" or "qj:", and each run but a first one in
// the default format prefixed by its format in brackets: "[b i u #RRGGBB f:Name s:20]".
// "{\rtf1 a\b b\par\qc c}" reads as "a[b]b|qc:[b]c".

#include <cstdio>
#include <string>

#include "core/help/StyledText.h"

namespace sorvan::help {

inline std::string describeFormat(const CharFormat& f, const StyledText& text) {
  std::string out;
  const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
  if (f.bold) add("b");
  if (f.italic) add("i");
  if (f.underline) add("u");
  if (f.color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", f.color->red, f.color->green, f.color->blue);
    add(hex);
  }
  if (f.font >= 0 && static_cast<std::size_t>(f.font) < text.fonts.size())
    add("f:" + text.fonts[static_cast<std::size_t>(f.font)]);
  if (f.halfPoints != kDefaultHalfPoints) add("s:" + std::to_string(f.halfPoints));
  return out;
}

inline std::string describe(const StyledText& text) {
  std::string out;
  for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
    const Paragraph& paragraph = text.paragraphs[p];
    if (p > 0) out += '|';
    if (paragraph.alignment == Alignment::Centre) out += "qc:";
    if (paragraph.alignment == Alignment::Right) out += "qr:";
    if (paragraph.alignment == Alignment::Justified) out += "qj:";
    for (std::size_t r = 0; r < paragraph.runs.size(); ++r) {
      const std::string format = describeFormat(paragraph.runs[r].format, text);
      if (r > 0 || !format.empty()) out += "[" + format + "]";
      out += paragraph.runs[r].text;
    }
  }
  return out;
}

}  // namespace sorvan::help
