#include "core/help/ChapterMarks.h"

#include <optional>
#include <string_view>

#include "core/help/StyledTextBuilder.h"

namespace sorvan::help {
namespace {

// The chapter of the mark at display index `markIndex`: its title is the rest of the line,
// read in the text as it stands with the marks still in place.
Chapter chapterAt(std::string_view displayed, std::size_t markIndex) {
  Chapter chapter;
  chapter.position = static_cast<int>(markIndex + 1);
  const std::string_view rest = displayed.substr(markIndex + 1, kMaxTitleLength);
  const auto lineFeed = rest.find('\n');
  if (lineFeed == std::string_view::npos) {
    chapter.title = std::string(rest);
    chapter.length = -1;
  } else {
    chapter.title = std::string(rest.substr(0, lineFeed > 0 ? lineFeed - 1 : 0));
    chapter.length = static_cast<int>(lineFeed);
  }
  return chapter;
}

void takeFormat(Chapter& chapter, CharFormat& kept, const CharFormat& format) {
  chapter.color = format.color.value_or(Rgb{});
  chapter.bold = format.bold;
  kept = format;
}

StyledText tableOf(const ChapterMarks& marks, const std::vector<CharFormat>& formats,
                   const std::vector<std::string>& fonts) {
  StyledTextBuilder builder;
  for (std::size_t i = 0; i < marks.chapters.size(); ++i) {
    if (!marks.chapters[i].isDrawn()) continue;
    CharFormat format = formats[i];
    format.underline = false;
    builder.append(marks.chapters[i].title, format);
    builder.endParagraph(Alignment::Left);
  }
  return builder.finish(Alignment::Left, fonts);
}

}  // namespace

ChapterMarks takeChapterMarks(StyledText& text) {
  const std::string displayed = displayedText(text);
  ChapterMarks marks;
  std::vector<CharFormat> formats;  // of each title's first character
  std::optional<std::size_t> awaitingFormat;
  std::size_t index = 0;  // display index of the character at hand
  for (std::size_t p = 0; p < text.paragraphs.size(); ++p) {
    if (p > 0) {
      index += kDisplayedLineBreak.size();
      awaitingFormat.reset();  // a title that starts with its line break keeps the mark's format
    }
    for (StyledRun& run : text.paragraphs[p].runs) {
      for (char& c : run.text) {
        if (c == kLineBreakInRun) {
          index += kDisplayedLineBreak.size();
          awaitingFormat.reset();
          continue;
        }
        if (awaitingFormat) {
          takeFormat(marks.chapters[*awaitingFormat], formats[*awaitingFormat], run.format);
          awaitingFormat.reset();
        }
        if (c == kChapterMark) {
          c = ' ';
          if (marks.chapters.size() < kMaxChapters) {
            marks.chapters.push_back(chapterAt(displayed, index));
            formats.push_back(run.format);
            takeFormat(marks.chapters.back(), formats.back(), run.format);
            awaitingFormat = marks.chapters.size() - 1;
          }
        }
        ++index;
      }
    }
  }
  marks.tableOfChapters = tableOf(marks, formats, text.fonts);
  return marks;
}

}  // namespace sorvan::help
