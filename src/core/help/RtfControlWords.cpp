/*
 * Resolves control-word names to the reader's RtfWord codes through a hash map built once from two
 * constant lists, and turns the words that stand for characters into single Windows-1252 bytes.
 * Names in neither list come back as Other, which the reader ignores. Every name in the skipped
 * list comes back as SkippedDestination, and the reader then drops that whole group.
 */
#include "core/help/RtfControlWords.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace sorvan::help {
namespace {

using Entry = std::pair<std::string_view, RtfWord>;

// Destinations whose whole group is passed over: document information, styles, pictures,
// objects, headers and footers, notes, list and revision tables, field instructions...
constexpr std::array kSkipped = {
    "info",         "stylesheet", "pict",       "object",   "objdata",   "header",
    "headerl",      "headerr",    "headerf",    "footer",   "footerl",   "footerr",
    "footerf",      "footnote",   "annotation", "fldinst",  "listtable", "listoverridetable",
    "revtbl",       "rsidtbl",    "generator",  "xmlnstbl", "themedata", "colorschememapping",
    "latentstyles", "datastore",  "filetbl",    "pgdsctbl", "bkmkstart", "bkmkend",
    "xe",           "tc",         "txe",        "atnid",    "atnauthor", "private",
    "nonshppict",   "mmathPr",    "userprops",  "docvar",   "template",  "shpinst"};

// Several names share one code: all underline styles become plain Underline, \page, \sect and \row
// end a paragraph, \cell acts as a tab, and \qmspace acts as \enspace, so the flat text keeps only
// that much of their meaning.
constexpr std::array<Entry, 45> kWords = {{
    {"bin", RtfWord::Bin},
    {"fonttbl", RtfWord::FontTable},
    {"colortbl", RtfWord::ColorTable},
    {"deff", RtfWord::DefaultFont},
    {"f", RtfWord::Font},
    {"red", RtfWord::Red},
    {"green", RtfWord::Green},
    {"blue", RtfWord::Blue},
    {"b", RtfWord::Bold},
    {"i", RtfWord::Italic},
    {"ul", RtfWord::Underline},
    {"uld", RtfWord::Underline},
    {"uldb", RtfWord::Underline},
    {"ulw", RtfWord::Underline},
    {"ulth", RtfWord::Underline},
    {"uldash", RtfWord::Underline},
    {"ulwave", RtfWord::Underline},
    {"ulnone", RtfWord::UnderlineNone},
    {"cf", RtfWord::ColorIndex},
    {"fs", RtfWord::FontSize},
    {"plain", RtfWord::Plain},
    {"pard", RtfWord::ParagraphDefaults},
    {"ql", RtfWord::AlignLeft},
    {"qc", RtfWord::AlignCentre},
    {"qr", RtfWord::AlignRight},
    {"qj", RtfWord::AlignJustified},
    {"uc", RtfWord::FallbackLength},
    {"u", RtfWord::Unicode},
    {"par", RtfWord::ParagraphEnd},
    {"page", RtfWord::ParagraphEnd},
    {"sect", RtfWord::ParagraphEnd},
    {"row", RtfWord::ParagraphEnd},
    {"tab", RtfWord::Tab},
    {"cell", RtfWord::Tab},
    {"line", RtfWord::LineBreak},
    {"emdash", RtfWord::EmDash},
    {"endash", RtfWord::EnDash},
    {"emspace", RtfWord::EmSpace},
    {"enspace", RtfWord::EnSpace},
    {"qmspace", RtfWord::EnSpace},
    {"bullet", RtfWord::Bullet},
    {"lquote", RtfWord::LeftQuote},
    {"rquote", RtfWord::RightQuote},
    {"ldblquote", RtfWord::LeftDoubleQuote},
    {"rdblquote", RtfWord::RightDoubleQuote},
}};

}  // namespace

RtfWord lookUpWord(std::string_view name) {
  // Built on the first call as a function-local static, which C++ initialises once even with
  // concurrent callers; the keys are views into string literals, which live for the whole program.
  static const std::unordered_map<std::string_view, RtfWord> byName = [] {
    std::unordered_map<std::string_view, RtfWord> words(kWords.begin(), kWords.end());
    // emplace leaves an existing key alone, so a name put in both lists would keep its kWords
    // code.
    for (std::string_view skipped : kSkipped) words.emplace(skipped, RtfWord::SkippedDestination);
    return words;
  }();
  const auto found = byName.find(name);
  // Lookup is exact and case-sensitive, so "Par" is Other.
  return found == byName.end() ? RtfWord::Other : found->second;
}

char specialCharacter(RtfWord word) {
  // Only the listed codes return a byte; every other code, Other included, gives '\0', which the
  // reader's controlWord takes as no character and passes on to formatting.
  switch (word) {
    case RtfWord::Tab:
      return '\t';
    case RtfWord::LineBreak:
      return '\n';
    case RtfWord::EmDash:
      return '\x97';
    case RtfWord::EnDash:
      return '\x96';
    case RtfWord::EmSpace:
    case RtfWord::EnSpace:
      // Both space widths become one ordinary blank.
      return ' ';
    case RtfWord::Bullet:
      return '\x95';
    case RtfWord::LeftQuote:
      return '\x91';
    case RtfWord::RightQuote:
      return '\x92';
    case RtfWord::LeftDoubleQuote:
      return '\x93';
    case RtfWord::RightDoubleQuote:
      return '\x94';
    default:
      return '\0';
  }
}

}  // namespace sorvan::help
