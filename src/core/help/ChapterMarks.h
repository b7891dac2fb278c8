#pragma once
// Chapter marks of a help document: each '§' (0xA7) starts a chapter title that runs to the
// end of its line. The marks are shown as blanks; the titles make the chapter list and the
// table of chapters.

#include <cstddef>
#include <string>
#include <vector>

#include "core/help/StyledText.h"

namespace sorvan::help {

inline constexpr char kChapterMark = '\xA7';
inline constexpr std::size_t kMaxChapters = 2000;
inline constexpr std::size_t kMaxTitleLength = 1000;

struct Chapter {
  std::string title;  // the list item: the rest of the mark's line, leading blanks kept
  int position = 0;   // display index of the title's first character
  int length = -1;    // title length + 1 (the title and its line's '\r'); -1 without a break
  Rgb color;          // of the title's first character (black for the default colour)
  bool bold = false;  // of the title's first character

  // Separators (an empty title) and titles without a line break lead nowhere.
  bool leadsToText() const { return length >= 2; }
  // One-character titles, separators included, are listed but neither drawn nor indexed.
  bool isDrawn() const { return title.size() >= 2; }
  bool operator==(const Chapter&) const = default;
};

struct ChapterMarks {
  std::vector<Chapter> chapters;
  StyledText tableOfChapters;  // each drawn title on its own line, formatted like its start
};

// Replaces every mark of `text` by a blank and returns the chapters in text order. Only the
// first kMaxChapters marks are listed; later ones are blanked all the same, so a document with
// more marks still shows no '§' (it merely has an incomplete list).
ChapterMarks takeChapterMarks(StyledText& text);

}  // namespace sorvan::help
