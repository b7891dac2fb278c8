#pragma once
// A small rich-text model: paragraphs of runs of Windows-1252 text, each run with one
// character format. It is what the RTF reader produces, what the writer writes back and what
// a text view is built from.
//
// Inside a run the only control characters are '\t' (a tab) and '\n' (a line break within the
// paragraph). The displayed text joins the paragraphs with "\r\n" and shows each '\n' as
// "\r\n" too: every line break counts two characters, and positions in help documents are
// indexes into that text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::help {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr int kDefaultHalfPoints = 24;  // 12 pt, the size a document without \fs has

struct CharFormat {
  std::optional<Rgb> color;  // none: the view's default text colour
  int font = -1;             // index into StyledText::fonts; -1: the view's default font
  int halfPoints = kDefaultHalfPoints;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Centre, Right, Justified };

struct StyledRun {
  std::string text;
  CharFormat format;
  bool operator==(const StyledRun&) const = default;
};

struct Paragraph {
  Alignment alignment = Alignment::Left;
  std::vector<StyledRun> runs;  // never empty texts; neighbours differ in format
  bool operator==(const Paragraph&) const = default;
};

struct StyledText {
  std::vector<std::string> fonts;     // font family names
  std::vector<Paragraph> paragraphs;  // at least one, possibly empty
  bool operator==(const StyledText&) const = default;
};

inline constexpr char kLineBreakInRun = '\n';
inline constexpr std::string_view kDisplayedLineBreak = "\r\n";

// The displayed text, every line break as "\r\n".
std::string displayedText(const StyledText& text);

}  // namespace sorvan::help
