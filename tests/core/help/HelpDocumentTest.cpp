/*
 * Checks that a HelpDocument turns each 0xA7 mark in RTF help into a chapter row and into a blank
 * in the displayed text, while keeping the unchanged source for a reload. The tests then drive the
 * lookups built on those rows: topic to chapter, chapter to title selection, and forward search.
 * They also cover the table of chapters as styled text and as an RTF file, and the source file
 * with CRLF line ends. The last test checks the mapping between display indexes, which hold two
 * characters per line break, and view positions, which hold one. Positions in every test count
 * bytes of displayedText(), where each paragraph ends in "\r\n".
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/help/HelpDocument.h"
#include "core/help/RtfReader.h"
#include "core/help/StyledTextDescription.h"

namespace sorvan::help {

// Readable failures for chapter tables.
void PrintTo(const Chapter& c, std::ostream* out) {
  *out << '"' << c.title << "\" at " << c.position << " length " << c.length << " colour "
       << int{c.color.red} << ',' << int{c.color.green} << ',' << int{c.color.blue}
       << (c.bold ? " bold" : "");
}

namespace {

// Each \par becomes "\r\n" in the displayed text and each mark becomes a blank, so the lines start
// at 0, 10, 21, 68, 71, 80, 84 and 102, and the last mark sits at 113, after "Last words ".
const char* const kDocument = R"({\rtf1{\colortbl;\red0\green0\blue255;\red192\green192\blue192;})"
                              R"(Contents\par )"
                              R"(\b\'a71- First\b0\par )"
                              R"(Some text about FIRST things and first steps.\par )"
                              R"(\cf2\'a7\cf0\par )"
                              R"(\cf1\'a7 entry\cf0\par )"
                              R"(\'a7x\par )"
                              R"(\ul\b\'a7Underlined\ul0\b0  bold\par )"
                              R"(Last words \'a7no break})";

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGrey{192, 192, 192};

TEST(HelpDocument, MarksBecomeChaptersAndBlanks) {
  const HelpDocument doc(kDocument);
  // A row's position is the character after its blank, and its length runs through the '\r' that
  // ends the title, one more than the title: "1- First" has 8 characters at 11, so its length is
  // 9. A title with no line break after it gets -1.
  const std::vector<Chapter> expected = {
      {"1- First", 11, 9, kBlack, true},
      {"", 69, 1, kGrey, false},  // a separator takes the colour of its mark
      {" entry", 72, 7, kBlue, false},
      {"x", 81, 2, kBlack, false},
      {"Underlined bold", 85, 16, kBlack, true},
      {"no break", 114, -1, kBlack, false},
  };
  EXPECT_EQ(doc.chapters(), expected);

  const std::string& shown = doc.displayedText();
  EXPECT_EQ(shown.find('\xA7'), std::string::npos);
  EXPECT_EQ(shown.substr(0, 21), "Contents\r\n 1- First\r\n");
  EXPECT_EQ(doc.source(), kDocument);  // the source keeps its marks for a reload
  // For each row that leads to text, the title must stand at its position in the displayed text,
  // followed by the '\r' of its line break.
  for (const Chapter& chapter : doc.chapters()) {
    if (!chapter.leadsToText()) continue;
    const auto title = static_cast<std::size_t>(chapter.position);
    EXPECT_EQ(shown.substr(title, chapter.title.size()), chapter.title);
    EXPECT_EQ(shown[title + chapter.title.size()], '\r');
  }
  // The last row has length -1, yet its position still points at its title, which runs to the end
  // of the text.
  EXPECT_EQ(shown.substr(static_cast<std::size_t>(doc.chapters().back().position)), "no break");
}

// The first title runs to the line end across the second mark, so titles are read before marks are
// blanked, while the displayed line shows both marks as blanks.
TEST(HelpDocument, TitlesAreReadWithLaterMarksStillInPlace) {
  const HelpDocument doc(R"({\rtf1 \'a7A\'a7B\par})");
  ASSERT_EQ(doc.chapters().size(), 2u);
  EXPECT_EQ(doc.chapters()[0].title,
            "A\xA7"
            "B");
  EXPECT_EQ(doc.chapters()[1].title, "B");
  EXPECT_EQ(doc.displayedText(), " A B\r\n");
}

// Rows stop at kMaxChapters, yet every one of the 2001 marks is still blanked in the displayed
// text.
TEST(HelpDocument, OnlyTheFirst2000MarksAreListedButAllAreBlanked) {
  std::string source = "{\\rtf1 ";
  for (int i = 0; i < 2001; ++i) source += "\\'a7t\\par ";
  source += "}";
  const HelpDocument doc(source);
  EXPECT_EQ(doc.chapters().size(), kMaxChapters);
  EXPECT_EQ(doc.displayedText().find('\xA7'), std::string::npos);
}

// With no line break, the title takes characters only up to kMaxTitleLength and the row keeps
// length -1.
TEST(HelpDocument, TitleWithoutLineBreakIsCutAtItsLimit) {
  const HelpDocument doc("{\\rtf1 \\'a7" + std::string(1500, 'a') + "}");
  ASSERT_EQ(doc.chapters().size(), 1u);
  EXPECT_EQ(doc.chapters()[0].title, std::string(kMaxTitleLength, 'a'));
  EXPECT_EQ(doc.chapters()[0].length, -1);
}

// Topic lookup is case-sensitive: "First" finds row 0 and "entry" finds row 2, while "first" and
// "Entry" find nothing. chapterSelection gives nothing for the separator, for a title without a
// line break, and for index 6, which is past the six rows.
TEST(HelpDocument, TopicsMatchExactlyAndChaptersSelectTheirTitle) {
  const HelpDocument doc(kDocument);
  EXPECT_EQ(doc.chapterForTopic("entry"), 2u);
  EXPECT_EQ(doc.chapterForTopic("First"), 0u);
  EXPECT_EQ(doc.chapterForTopic("first"), std::nullopt);
  EXPECT_EQ(doc.chapterForTopic("Entry"), std::nullopt);

  EXPECT_EQ(doc.chapterSelection(0), (TextRange{11, 9}));
  EXPECT_EQ(doc.chapterSelection(3), (TextRange{81, 2}));  // one character, yet it leads there
  EXPECT_EQ(doc.chapterSelection(1), std::nullopt);        // separator
  EXPECT_EQ(doc.chapterSelection(5), std::nullopt);        // no line break after the title
  EXPECT_EQ(doc.chapterSelection(6), std::nullopt);
}

TEST(HelpDocument, FindGoesForwardFromTheSelectionWithoutWrapping) {
  const HelpDocument doc(kDocument);
  const int title = 14;     // "First" in the title
  const int capitals = 37;  // "FIRST" in the text
  const int small = 54;     // "first" in the text
  ASSERT_EQ(doc.displayedText().substr(capitals, 5), "FIRST");

  // Without case matching, "FIRST" finds 14, 37 and 54 in turn, each search starting after the
  // given range, and finds nothing after 54 because the search does not wrap.
  auto found = doc.findNext("FIRST", TextRange{}, false);
  EXPECT_EQ(found, (TextRange{title, 5}));
  found = doc.findNext("FIRST", *found, false);
  EXPECT_EQ(found, (TextRange{capitals, 5}));
  found = doc.findNext("FIRST", *found, false);
  EXPECT_EQ(found, (TextRange{small, 5}));
  EXPECT_EQ(doc.findNext("FIRST", *found, false), std::nullopt);

  // With the third argument true the search matches case, so only the capitals at 37 are found.
  EXPECT_EQ(doc.findNext("FIRST", TextRange{}, true), (TextRange{capitals, 5}));
  EXPECT_EQ(doc.findNext("FIRST", TextRange{capitals, 5}, true), std::nullopt);
  // A caret without a selection searches from the start.
  EXPECT_EQ(doc.findNext("First", TextRange{100, 0}, true), (TextRange{title, 5}));
  EXPECT_EQ(doc.findNext("", TextRange{}, false), std::nullopt);
  // Case folding covers 8-bit bytes too: 0xC9 in the text matches 0xE9 in the needle.
  EXPECT_EQ(HelpDocument(R"({\rtf1 CAF\'c9})").findNext("caf\xE9", TextRange{}, false),
            (TextRange{0, 4}));
}

TEST(HelpDocument, TableOfChaptersListsDrawnTitlesInTheirFirstCharacterFormat) {
  const HelpDocument doc(kDocument);
  // The expected list has no row for the separator or for "x", and the last titled row shows bold
  // but not its underline; the trailing '|' is an empty last paragraph.
  EXPECT_EQ(describe(doc.tableOfChapters()),
            "[b]1- First|[#0000FF] entry|[b]Underlined bold|no break|");
  // The RTF file form reads back to exactly the same styled text.
  EXPECT_EQ(readRtf(doc.tableOfChaptersFile()), doc.tableOfChapters());
}

TEST(HelpDocument, SourceFileHasTheSourceLinesEachEndedByCarriageReturnAndLineFeed) {
  // Each source line end, whether LF, CR or CRLF, comes out as CRLF, and a final CRLF is added
  // when the source lacks one; an empty source gives an empty file.
  EXPECT_EQ(HelpDocument("{\\rtf1 a\nb\rc\r\nd}").sourceFile(), "{\\rtf1 a\r\nb\r\nc\r\nd}\r\n");
  // A source that already ends in CRLF gets no second one.
  EXPECT_EQ(HelpDocument("{\\rtf1 a}\r\n").sourceFile(), "{\\rtf1 a}\r\n");
  EXPECT_EQ(HelpDocument("").sourceFile(), "");
}

// A view holds each line break as one character: positions must meet the same characters.
TEST(HelpDocument, DisplayIndexesAndViewPositionsMeetTheSameCharacters) {
  // The display has 14 characters and the view 10: the first break puts '\r' at display 2 and view
  // 2, and its '\n' at display 3 shares view 3 with display 4, whose displayIndex is 4.
  const HelpDocument doc(R"({\rtf1 ab\par\par c\line d\tab e\par})");
  const std::string& shown = doc.displayedText();
  ASSERT_EQ(shown, "ab\r\n\r\nc\r\nd\te\r\n");
  const std::string view = "ab\n\nc\nd\te\n";
  for (int d = 0; d <= static_cast<int>(shown.size()); ++d) {
    SCOPED_TRACE(d);
    const int v = doc.viewPosition(d);
    // The '\n' half of a break has no view character of its own, so it is only checked against the
    // next character's view position and is never expected back from displayIndex.
    if (d < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(d)] == '\n') {
      EXPECT_EQ(v, doc.viewPosition(d + 1));  // the break's second half
      continue;
    }
    EXPECT_EQ(doc.displayIndex(v), d);
    // One past the end of the display maps to one past the end of the view.
    if (d == static_cast<int>(shown.size())) {
      EXPECT_EQ(v, static_cast<int>(view.size()));
    } else {
      const char c = shown[static_cast<std::size_t>(d)];
      EXPECT_EQ(view[static_cast<std::size_t>(v)], c == '\r' ? '\n' : c);
    }
  }
}

}  // namespace
}  // namespace sorvan::help
