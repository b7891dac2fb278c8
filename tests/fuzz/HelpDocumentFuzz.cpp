// A help document of any shape: it must keep its chapter positions, search and position
// conversions consistent, and show no chapter mark.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/help/HelpDocument.h"
#include "core/help/RtfReader.h"

namespace {

using namespace sorvan::help;

void check(bool condition) {
  if (!condition) std::abort();
}

void checkHelpDocument(std::string_view source, std::string_view needle) {
  const HelpDocument doc{std::string(source)};
  const std::string& shown = doc.displayedText();
  check(shown.find('\xA7') == std::string::npos);
  check(doc.chapters().size() <= kMaxChapters);
  for (std::size_t i = 0; i < doc.chapters().size(); ++i) {
    const Chapter& chapter = doc.chapters()[i];
    check(chapter.title.size() <= kMaxTitleLength);
    if (const auto range = doc.chapterSelection(i)) {
      // A title is read before the marks after it are blanked.
      std::string title = chapter.title;
      for (char& c : title) c = c == '\xA7' ? ' ' : c;
      const auto start = static_cast<std::size_t>(range->start);
      check(shown.compare(start, title.size(), title) == 0);
      check(shown[start + chapter.title.size()] == '\r');
    }
  }
  const int length = static_cast<int>(shown.size());
  for (int d : {0, length / 3, length / 2, length}) {
    if (d > 0 && shown[static_cast<std::size_t>(d - 1)] == '\r') continue;  // inside a break
    check(doc.displayIndex(doc.viewPosition(d)) == d);
  }
  TextRange selection;
  for (int found = 0; found < 4; ++found) {
    const auto next = doc.findNext(needle, selection, found % 2 == 0);
    if (!next) break;
    check(next->start >= selection.end() && next->end() <= length);
    selection = *next;
  }
  // Titles run up to 1000 characters, so a few bytes of marks make a large table; the round
  // trip is checked on tables of a size worth repeating millions of times.
  std::size_t tableSize = 0;
  for (const Chapter& chapter : doc.chapters()) tableSize += chapter.title.size();
  if (tableSize <= 65'536) check(readRtf(doc.tableOfChaptersFile()) == doc.tableOfChapters());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  checkHelpDocument(source, source.substr(size / 2, 3));
  return 0;
}
