/*
 * Checks the help document parsed from builtInHelpSource. The checks cover the chapter list with
 * its titles, order, colours and boldness, and the caption the document opens with. They also
 * cover topic lookup, and search that does or does not match letter case. The last test takes the
 * sample script printed in the last chapter and checks it against the catalogue a first start
 * opens. builtIn parses the source once into a function-local static that every test shares.
 * sampleScript rebuilds character positions from the displayed paragraphs to pick out the Courier
 * New lines after the last chapter's title.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/SampleCatalogue.h"
#include "core/help/BuiltInHelp.h"
#include "core/help/HelpDocument.h"
#include "core/script/Compiler.h"
#include "core/script/MessageLog.h"
#include "core/script/ScriptCheck.h"

namespace sorvan::help {
namespace {

const HelpDocument& builtIn() {
  // Parsed on the first call, then shared by every test.
  static const HelpDocument document{std::string(builtInHelpSource())};
  return document;
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

TEST(BuiltInHelp, ListsTheChaptersInOrderWithTheirColoursAndBoldness) {
  // "" is a separator; titles with two leading blanks are numbered sections (black, bold),
  // those with six are entries (a blue, plain blank first).
  const std::vector<std::string> titles = {"1- Presentation",
                                           "",
                                           "2- Using",
                                           "",
                                           "3- Frames and Scripts list",
                                           "",
                                           "4- Frame parameters",
                                           "  4.1- Name",
                                           "  4.2- Content",
                                           "  4.3- Bit duration",
                                           "  4.4- Settle time",
                                           "  4.5- Modulation type",
                                           "  4.6- Parasites",
                                           "",
                                           "5- Script parameters",
                                           "  5.1- Name",
                                           "  5.2- Syntax ",
                                           "      Labels",
                                           "      Variables",
                                           "      Defines",
                                           "      Comments",
                                           "  5.3- Allowed functions",
                                           "      Delayms(C)",
                                           "      Send(S)",
                                           "      V = C",
                                           "      V = V + C and  V = V - C",
                                           "      If (V cond C) Goto L",
                                           "      Print(S)",
                                           "  5.4- Test",
                                           "",
                                           "6- Script sample"};
  const std::vector<Chapter>& chapters = builtIn().chapters();
  // 31 titles, 5 of them separators.
  ASSERT_EQ(chapters.size(), 31u);
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    SCOPED_TRACE(i);
    const Chapter& chapter = chapters[i];
    EXPECT_EQ(chapter.title, titles[i]);
    if (titles[i].empty()) {
      // A separator leads to no text.
      EXPECT_FALSE(chapter.leadsToText());
      continue;
    }
    EXPECT_TRUE(chapter.leadsToText());
    // Entries start with six blanks. Every other non-empty title must be bold and black.
    const bool entry = titles[i].starts_with("      ");
    EXPECT_EQ(chapter.bold, !entry);
    EXPECT_EQ(chapter.color, entry ? kBlue : kBlack);
  }
  EXPECT_EQ(std::count(titles.begin(), titles.end(), ""), 5);
}

TEST(BuiltInHelp, OpensWithItsCaptionAndShowsNoMarks) {
  const HelpDocument& doc = builtIn();
  const Paragraph& caption = doc.displayed().paragraphs.front();
  EXPECT_EQ(caption.alignment, Alignment::Centre);
  ASSERT_FALSE(caption.runs.empty());
  // The caption's first run holds the program name.
  EXPECT_EQ(caption.runs.front().text, "Sorvan v1.5");
  EXPECT_NE(doc.displayedText().find("Chapters (type  F1 for Index) :"), std::string::npos);
  EXPECT_EQ(doc.displayedText().find('\xA7'), std::string::npos);
}

TEST(BuiltInHelp, HelpLabelsFindTheirTopics) {
  const HelpDocument& doc = builtIn();
  // The result is the index into chapters(): 4 is "3- Frames and Scripts list", and 12 is "  4.6-
  // Parasites". The topic is the title without its number, matched with its letter case, so
  // "parasites" finds nothing.
  EXPECT_EQ(doc.chapterForTopic("Frames and Scripts list"), 4u);
  EXPECT_EQ(doc.chapterForTopic("Frame parameters"), 6u);
  EXPECT_EQ(doc.chapterForTopic("Parasites"), 12u);
  EXPECT_EQ(doc.chapterForTopic("Script parameters"), 14u);
  EXPECT_EQ(doc.chapterForTopic("parasites"), std::nullopt);
}

// "receiver" is written only in small letters: a search in capitals finds it only when the
// letter case is not matched, then goes on from one match to the next and stops at the last.
TEST(BuiltInHelp, SearchForAWordWrittenOnlyInSmallLetters) {
  const HelpDocument& doc = builtIn();
  // true matches letter case, so the capitals find nothing.
  EXPECT_EQ(doc.findNext("RECEIVER", TextRange{}, true), std::nullopt);
  TextRange selection;
  int matches = 0;
  // Each search starts from the previous match, and each new match must start after it.
  while (const auto found = doc.findNext("RECEIVER", selection, false)) {
    EXPECT_GT(found->start, selection.start);
    selection = *found;
    ++matches;
  }
  EXPECT_EQ(matches, 4);
  // After the last match the search gives nothing instead of starting again from the top.
  EXPECT_EQ(doc.findNext("RECEIVER", selection, false), std::nullopt);  // no wrapping round
}

// The sample script: the lines in Courier New that follow the last chapter's title.
std::vector<std::string> sampleScript(const HelpDocument& doc) {
  const StyledText& text = doc.displayed();
  const auto courier = std::find(text.fonts.begin(), text.fonts.end(), "Courier New");
  // The index of "Courier New" in the font table is the number a run carries in format.font.
  const int code = static_cast<int>(courier - text.fonts.begin());
  // A chapter's position is a character offset in the displayed text, compared below with at.
  const int start = doc.chapters().back().position;
  std::vector<std::string> lines;
  int at = 0;
  for (const Paragraph& paragraph : text.paragraphs) {
    std::string line;
    // A paragraph counts as code only when every run uses that font. A paragraph with no runs
    // counts too.
    bool isCode = true;
    for (const StyledRun& run : paragraph.runs) {
      line += run.text;
      isCode = isCode && run.format.font == code;
    }
    // Empty paragraphs before the first kept line are skipped. Once the script has begun, empty
    // code lines are kept.
    if (at > start && isCode && (!lines.empty() || !line.empty())) lines.push_back(line);
    // at grows by the paragraph's length, one more for each embedded '\n', and 2 for the paragraph
    // break, so it can be compared with the chapter's position.
    at += static_cast<int>(line.size() + std::count(line.begin(), line.end(), '\n')) + 2;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The sample names the frames of the catalogue a first start opens; when those names change,
// change the sample with them.
TEST(BuiltInHelp, SampleScriptPassesTheCheckAgainstTheFirstStartCatalogue) {
  const std::vector<std::string> script = sampleScript(builtIn());
  ASSERT_GE(script.size(), 10u);
  EXPECT_EQ(script.front(), "; Two frames in turn, ten times");
  // The records of the first-start catalogue text, parsed as a config file named "sample".
  const std::vector<std::string> records =
      catalogue::parseConfigFile(catalogue::sampleCatalogueText(), "sample").records;
  script::Compiler compiler;
  script::MessageLog log;
  // The check must return 0 and log no message.
  EXPECT_EQ(script::checkScript(compiler, script, records, log), 0);
  EXPECT_THAT(log.messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace sorvan::help
