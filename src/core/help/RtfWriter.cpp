/*
 * Writes a StyledText in one pass. usedColors() first lists the distinct colours so the header can
 * write the colour table. Each paragraph then opens with \pard and its alignment word, and each
 * run restates its whole format after \plain before its escaped characters. List entry i is
 * written as \cf(i+1) because the table's empty first entry is the automatic colour. Font indexes
 * go out unchanged as \fN.
 */
#include "core/help/RtfWriter.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace sorvan::help {
namespace {

// Lower-case hex, e.g. byte 0xE9 becomes \'e9.
void appendHexByte(std::string& out, unsigned char byte) {
  constexpr std::string_view digits = "0123456789abcdef";
  out += "\\'";
  out += digits[byte >> 4];
  out += digits[byte & 0xF];
}

// Control characters other than tab and the in-run line break are dropped.
void appendEscaped(std::string& out, char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += c;
  } else if (c == '\t') {
    out += "\\tab ";
  } else if (c == kLineBreakInRun) {
    out += "\\line ";
  } else if (byte == 0xA0) {
    out += "\\~";
  } else if (byte >= 0x80) {
    appendHexByte(out, byte);
  } else if (byte >= 0x20) {
    out += c;
  }
}

// Colours in order of first use; \cf0 is the automatic colour.
std::vector<Rgb> usedColors(const StyledText& text) {
  std::vector<Rgb> colors;
  for (const Paragraph& paragraph : text.paragraphs) {
    for (const StyledRun& run : paragraph.runs) {
      if (run.format.color &&
          std::find(colors.begin(), colors.end(), *run.format.color) == colors.end())
        colors.push_back(*run.format.color);
    }
  }
  return colors;
}

void appendHeader(std::string& out, const StyledText& text, const std::vector<Rgb>& colors) {
  out += "{\\rtf1\\ansi\\ansicpg1252\\uc1\n";
  if (!text.fonts.empty()) {
    out += "{\\fonttbl";
    for (std::size_t i = 0; i < text.fonts.size(); ++i) {
      out += "{\\f" + std::to_string(i) + "\\fnil ";
      for (char c : text.fonts[i]) {
        // A ';' would end the entry early, and tabs and line breaks are left out of names.
        if (c != ';' && c != '\t' && c != kLineBreakInRun) appendEscaped(out, c);
      }
      out += ";}";
    }
    out += "}\n";
  }
  // The lone ';' writes entry 0, the automatic colour, before the used colours.
  out += "{\\colortbl;";
  for (const Rgb& color : colors) {
    out += "\\red" + std::to_string(color.red) + "\\green" + std::to_string(color.green) +
           "\\blue" + std::to_string(color.blue) + ";";
  }
  out += "}\n";
}

const char* alignmentWord(Alignment alignment) {
  switch (alignment) {
    case Alignment::Centre:
      return "\\qc";
    case Alignment::Right:
      return "\\qr";
    case Alignment::Justified:
      return "\\qj";
    case Alignment::Left:
      break;
  }
  return "\\ql";
}

void appendFormat(std::string& out, const CharFormat& format, const StyledText& text,
                  const std::vector<Rgb>& colors) {
  out += "\\plain";
  // An index outside the model's fonts writes no \f, so the run reads back with the default font.
  const bool knownFont =
      format.font >= 0 && static_cast<std::size_t>(format.font) < text.fonts.size();
  if (knownFont) out += "\\f" + std::to_string(format.font);
  // The size is written as at least 1, e.g. halfPoints 0 gives \fs1.
  out += "\\fs" + std::to_string(std::max(format.halfPoints, 1));
  if (format.color) {
    // Every colour in a run was collected by usedColors(), so it is always found; e.g. the second
    // colour listed is written as \cf2.
    const auto at = std::find(colors.begin(), colors.end(), *format.color) - colors.begin();
    out += "\\cf" + std::to_string(at + 1);
  }
  if (format.bold) out += "\\b";
  if (format.italic) out += "\\i";
  if (format.underline) out += "\\ul";
  // The space ends the last control word, so a run starting with letters, e.g. "old" after \b, is
  // not read as part of it.
  out += ' ';
}

}  // namespace

std::string writeRtf(const StyledText& text) {
  const std::vector<Rgb> colors = usedColors(text);
  std::string out;
  appendHeader(out, text, colors);
  bool first = true;
  for (const Paragraph& paragraph : text.paragraphs) {
    // \par goes between paragraphs only, so reading back gives the same number of paragraphs.
    if (!first) out += "\\par\n";
    first = false;
    out += "\\pard";
    out += alignmentWord(paragraph.alignment);
    out += ' ';
    for (const StyledRun& run : paragraph.runs) {
      appendFormat(out, run.format, text, colors);
      for (char c : run.text) appendEscaped(out, c);
    }
  }
  // Closes the group opened by "{\rtf1" in the header.
  out += "\n}\n";
  return out;
}

}  // namespace sorvan::help
