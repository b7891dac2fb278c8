#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/help/BuiltInHelp.h"
#include "core/help/HelpDocument.h"

namespace sorvan::help {
namespace {

const HelpDocument& builtIn() {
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
  ASSERT_EQ(chapters.size(), 31u);
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    SCOPED_TRACE(i);
    const Chapter& chapter = chapters[i];
    EXPECT_EQ(chapter.title, titles[i]);
    if (titles[i].empty()) {
      EXPECT_FALSE(chapter.leadsToText());
      continue;
    }
    EXPECT_TRUE(chapter.leadsToText());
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
  EXPECT_EQ(caption.runs.front().text, "Sorvan v1.5");
  EXPECT_NE(doc.displayedText().find("Chapters (type  F1 for Index) :"), std::string::npos);
  EXPECT_EQ(doc.displayedText().find('\xA7'), std::string::npos);
}

TEST(BuiltInHelp, HelpLabelsFindTheirTopics) {
  const HelpDocument& doc = builtIn();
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
  EXPECT_EQ(doc.findNext("RECEIVER", TextRange{}, true), std::nullopt);
  TextRange selection;
  int matches = 0;
  while (const auto found = doc.findNext("RECEIVER", selection, false)) {
    EXPECT_GT(found->start, selection.start);
    selection = *found;
    ++matches;
  }
  EXPECT_EQ(matches, 4);
  EXPECT_EQ(doc.findNext("RECEIVER", selection, false), std::nullopt);  // no wrapping round
}

// The sample script: the lines in Courier New that follow the last chapter's title.
std::vector<std::string> sampleScript(const HelpDocument& doc) {
  const StyledText& text = doc.displayed();
  const auto courier = std::find(text.fonts.begin(), text.fonts.end(), "Courier New");
  const int code = static_cast<int>(courier - text.fonts.begin());
  const int start = doc.chapters().back().position;
  std::vector<std::string> lines;
  int at = 0;
  for (const Paragraph& paragraph : text.paragraphs) {
    std::string line;
    bool isCode = true;
    for (const StyledRun& run : paragraph.runs) {
      line += run.text;
      isCode = isCode && run.format.font == code;
    }
    if (at > start && isCode && (!lines.empty() || !line.empty())) lines.push_back(line);
    at += static_cast<int>(line.size() + std::count(line.begin(), line.end(), '\n')) + 2;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The script language's rules as far as the sample needs them (words, defines, labels, the
// statement forms, variables and decimal constants in their intervals, known frames), so
// that a slip in the sample shows here.
class ScriptRules {
 public:
  explicit ScriptRules(std::set<std::string> frames) : frames_(std::move(frames)) {}

  // Empty when the script is sound, else the first fault.
  std::string check(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string fault = checkLine(words(lines[i]));
      if (!fault.empty()) return "line " + std::to_string(i + 1) + ": " + fault;
    }
    for (const std::string& label : jumps_) {
      if (!labels_.contains(label)) return "no label " + label;
    }
    return {};
  }

 private:
  static std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::string word;
    bool inString = false;
    for (char c : line + " ") {
      const auto b = static_cast<unsigned char>(c);
      if (inString) {
        word += c;
        if (c == '"') out.push_back(word), word.clear(), inString = false;
      } else if (c == '"') {
        word = "\"", inString = true;
      } else if (b <= 32 || b >= 128 || c == '(' || c == ')' || c == ',' || c == ';') {
        if (!word.empty()) out.push_back(word), word.clear();
        if (c == ';') break;
      } else {
        word += c;
      }
    }
    return out;
  }

  std::string checkLine(std::vector<std::string> w) {
    if (w.empty()) return {};
    if (w[0] == "#define") {
      if (w.size() != 3) return "#define needs three words";
      defines_[w[1]] = w[2];
      return {};
    }
    if (w[0].ends_with(':')) {
      labels_.insert(w[0].substr(0, w[0].size() - 1));
      return {};
    }
    std::string pattern;
    std::vector<long> constants;
    for (std::string word : w) {
      if (defines_.contains(word)) word = defines_[word];
      std::string part = word;
      if (word.size() > 1 && word[0] == 'V' && isNumber(word.substr(1))) {
        if (std::stol(word.substr(1)) > 255) return "variable " + word;
        part = "&V";
      } else if (word.ends_with(':')) {
        jumps_.push_back(word.substr(0, word.size() - 1)), part = "&L";
      } else if (word[0] == '"') {
        strings_.push_back(word.substr(1, word.size() - 2)), part = "&S";
      } else if (word != "-" && isNumber(word)) {
        constants.push_back(std::stol(word)), part = "&C";
      }
      pattern += (pattern.empty() ? "" : " ") + part;
    }
    if (!kPatterns.contains(pattern)) return "no statement is " + pattern;
    for (long c : constants) {
      if (c < -10000000 || c > 10000000) return "constant out of range";
    }
    if (pattern == "Send &S" && !frames_.contains(strings_.back()))
      return "no frame " + strings_.back();
    return {};
  }

  static bool isNumber(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c == '-' || std::isdigit(c); }) &&
           s.find('-', 1) == std::string::npos;
  }

  inline static const std::set<std::string> kPatterns = {"Delayms &C",
                                                         "Send &S",
                                                         "&V = &C",
                                                         "&V = &V + &C",
                                                         "&V = &V - &C",
                                                         "If &V = &C Goto &L",
                                                         "If &V <> &C Goto &L",
                                                         "If &V > &C Goto &L",
                                                         "If &V < &C Goto &L",
                                                         "If &V >= &C Goto &L",
                                                         "If &V <= &C Goto &L",
                                                         "Print &S",
                                                         "Goto &L"};

  std::set<std::string> frames_;
  std::map<std::string, std::string> defines_;
  std::set<std::string> labels_;
  std::vector<std::string> jumps_;
  std::vector<std::string> strings_;
};

// The sample names the frames of the catalogue a first start opens; when those names change,
// change the sample with them.
TEST(BuiltInHelp, SampleScriptFollowsTheScriptLanguage) {
  const std::vector<std::string> script = sampleScript(builtIn());
  ASSERT_GE(script.size(), 10u);
  EXPECT_EQ(script.front(), "; Two frames in turn, ten times");
  ScriptRules rules({"Frame NRZ", "Frame Manchester"});
  EXPECT_EQ(rules.check(script), "");

  // The rules themselves catch faults.
  EXPECT_NE(ScriptRules({}).check({"V1=5"}), "");
  EXPECT_NE(ScriptRules({}).check({"Send(\"Frame NRZ\")"}), "");
  EXPECT_NE(ScriptRules({}).check({"Goto Nowhere:"}), "");
}

}  // namespace
}  // namespace sorvan::help
