#pragma once
// A help document as the help window shows it: the displayed text with its chapter marks
// shown as blanks, the chapter list, topic look-up, chapter selection, forward search, and
// the two files the help author can write ("HelpFile.rtf", "TableIndex.rtf").
//
// Positions are display indexes (every line break counts two characters, "\r\n"); a view
// that holds each break as one character converts with viewPosition() and displayIndex().

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/help/ChapterMarks.h"
#include "core/help/LineBreakIndex.h"
#include "core/help/StyledText.h"

namespace sorvan::help {

struct TextRange {
  int start = 0;
  int length = 0;
  int end() const { return start + length; }
  bool operator==(const TextRange&) const = default;
};

class HelpDocument {
 public:
  // `source` is rich text (Windows-1252); anything else is shown as plain text.
  explicit HelpDocument(std::string source);

  // The source as loaded, marks included.
  const std::string& source() const { return source_; }
  // What the view shows: the source read, each mark replaced by a blank.
  const StyledText& displayed() const { return displayed_; }
  const std::string& displayedText() const { return displayedText_; }
  // One entry per list item, in text order (at most kMaxChapters).
  const std::vector<Chapter>& chapters() const { return marks_.chapters; }

  // The first chapter whose title contains `topic` (exact, case-sensitive), if any.
  std::optional<std::size_t> chapterForTopic(std::string_view topic) const;
  // What going to chapter `index` selects: its title and the first character of its line
  // break. None for a separator, a title without a line break, or an index out of range.
  std::optional<TextRange> chapterSelection(std::size_t index) const;
  // The next occurrence of `what` after the selection (from the start when nothing is
  // selected), without wrapping round; none when there is no further one.
  std::optional<TextRange> findNext(std::string_view what, TextRange selection,
                                    bool matchCase) const;

  // "Generate Index": the drawn titles, one a line, each in its first character's format
  // without underline; as a model for the clipboard, and as the "TableIndex.rtf" bytes.
  const StyledText& tableOfChapters() const { return marks_.tableOfChapters; }
  std::string tableOfChaptersFile() const;
  // "Copy": the source's lines, each ended by "\r\n", as "HelpFile.rtf" holds them.
  std::string sourceFile() const;

  int viewPosition(int displayIndex) const { return breaks_.viewPosition(displayIndex); }
  int displayIndex(int viewPosition) const { return breaks_.displayIndex(viewPosition); }

 private:
  std::string source_;
  StyledText displayed_;
  ChapterMarks marks_;
  std::string displayedText_;
  LineBreakIndex breaks_;
};

}  // namespace sorvan::help
