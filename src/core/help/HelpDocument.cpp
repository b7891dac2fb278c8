/*
 * Holds one help document in the forms the help window needs: the constructor reads the source
 * into styled text, takes the chapter marks out of it, flattens the result to the display string
 * and indexes that string's line breaks. Every query afterwards only reads these members, and the
 * positions it returns are display indexes into displayedText_.
 */
#include "core/help/HelpDocument.h"

#include <utility>

#include "core/help/RtfReader.h"
#include "core/help/RtfWriter.h"
#include "core/help/TextSearch.h"

namespace sorvan::help {
HelpDocument::HelpDocument(std::string source)
    : source_(std::move(source)), displayed_(readRtf(source_)) {
  marks_ = takeChapterMarks(displayed_);
  // Taken after the marks are blanked, so searches and positions see a blank where each mark
  // stood.
  displayedText_ = help::displayedText(displayed_);
  breaks_ = LineBreakIndex(displayedText_);
}

std::optional<std::size_t> HelpDocument::chapterForTopic(std::string_view topic) const {
  // The lowest matching index wins, so among duplicate titles the first is chosen; an empty topic
  // matches chapter 0 whenever there is one.
  for (std::size_t i = 0; i < chapters().size(); ++i) {
    if (chapters()[i].title.find(topic) != std::string::npos) return i;
  }
  return std::nullopt;
}

std::optional<TextRange> HelpDocument::chapterSelection(std::size_t index) const {
  if (index >= chapters().size() || !chapters()[index].leadsToText()) return std::nullopt;
  const Chapter& chapter = chapters()[index];
  return TextRange{chapter.position, chapter.length};
}

std::optional<TextRange> HelpDocument::findNext(std::string_view what, TextRange selection,
                                                bool matchCase) const {
  // Only a selection with a positive length moves the search start to its end, so repeated calls
  // step through the matches; an empty selection such as {40,0} searches from 0 again.
  const int from = selection.length > 0 ? selection.end() : 0;
  const auto found = findForward(displayedText_, what, from, matchCase);
  if (!found) return std::nullopt;
  return TextRange{*found, static_cast<int>(what.size())};
}

std::string HelpDocument::tableOfChaptersFile() const {
  return writeRtf(tableOfChapters());
}

std::string HelpDocument::sourceFile() const {
  std::string out;
  out.reserve(source_.size() + source_.size() / 16);
  for (std::size_t i = 0; i < source_.size(); ++i) {
    const char c = source_[i];
    if (c == '\r' || c == '\n') {
      // A "\r\n" pair, a lone '\r' and a lone '\n' each become one "\r\n", e.g. "a\rb\n" becomes
      // "a\r\nb\r\n".
      if (c == '\r' && i + 1 < source_.size() && source_[i + 1] == '\n') ++i;
      out += "\r\n";
    } else {
      out += c;
    }
  }
  if (!out.empty() && !out.ends_with("\r\n")) out += "\r\n";
  return out;
}

}  // namespace sorvan::help
