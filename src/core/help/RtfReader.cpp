#include "core/help/RtfReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/help/RtfControlWords.h"
#include "core/help/RtfScanner.h"
#include "core/help/RtfTables.h"
#include "core/help/UnicodeToCp1252.h"

namespace sorvan::help {
namespace {

// Text characters go to the builder, font-table characters go into font names, and in the colour
// table only ';' counts.
enum class Destination { Text, FontTable, ColorTable };

// What a group inherits from its parent and gives back when it closes.
struct GroupState {
  Destination destination = Destination::Text;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = kDefaultHalfPoints;
  int fontNumber = -1;  // -1: the document's default font (\deff)
  int colorIndex = 0;
  Alignment alignment = Alignment::Left;
  int fallbackLength = 1;  // \uc: characters that stand for the next \u
};

// readRtf constructs one instance for each source and calls read() once on it.
class RtfInterpreter {
 public:
  RtfInterpreter(std::string_view source, const RtfLimits& limits)
      : scanner_(source),
        limits_(limits),
        tables_(limits.maxTableEntries, limits.maxFontNameLength),
        builder_(limits.text) {}

  StyledText read();

 private:
  void openGroup();
  void closeGroup();
  void skipCurrentGroup();
  void skipToken(const RtfToken& token);
  void controlWord(const RtfToken& token);
  void formatWord(RtfWord word, const RtfToken& token);
  bool tableWord(RtfWord word, int n);
  void controlSymbol(char symbol);
  void unicodeCharacter(int parameter);
  void character(char c);
  void textCharacter(char c);
  void paragraphEnd();
  void resetCharacterFormat();
  bool consumesFallback();

  // Valid only while groups_ is non-empty; read() guards control and character tokens with a
  // groups_.empty() check, and the skip paths pop only the state that a word of that group found.
  GroupState& state() { return groups_.back(); }

  RtfScanner scanner_;
  RtfLimits limits_;
  RtfTables tables_;
  StyledTextBuilder builder_;
  std::vector<GroupState> groups_;
  int skippedDepth_ = 0;     // > 0 while inside a skipped group, counting its own nesting
  int pendingFallback_ = 0;  // characters still to pass over after a \u
  int defaultFont_ = -1;
  Alignment finalAlignment_ = Alignment::Left;  // of the document's group, once it is closed
  // The format of the next text character; dropped whenever a group, a format word or a
  // table may have changed it.
  std::optional<CharFormat> format_;
  bool ended_ = false;
};

StyledText RtfInterpreter::read() {
  for (RtfToken token = scanner_.next(); token.kind != RtfToken::Kind::End && !ended_;
       token = scanner_.next()) {
    // While skipping, only braces and \bin are looked at: the braces keep the depth count right,
    // and \bin must still jump its binary data, whose bytes could otherwise be counted as braces.
    if (skippedDepth_ > 0) {
      skipToken(token);
      continue;
    }
    switch (token.kind) {
      case RtfToken::Kind::GroupOpen:
        openGroup();
        break;
      case RtfToken::Kind::GroupClose:
        closeGroup();
        break;
      case RtfToken::Kind::ControlWord:
        // Words and characters before the first '{' have no state to act on and are dropped.
        if (!groups_.empty()) controlWord(token);
        break;
      case RtfToken::Kind::ControlSymbol:
        if (!groups_.empty()) controlSymbol(token.character);
        break;
      case RtfToken::Kind::HexByte:
      case RtfToken::Kind::Character:
        // Only \line breaks a line: a \'0a byte is a control character like any other.
        if (!groups_.empty())
          character(token.character == kLineBreakInRun ? '\0' : token.character);
        break;
      case RtfToken::Kind::End:
        break;
    }
  }
  // If the document's group never closed, the open state's alignment ends the last paragraph;
  // otherwise the alignment the outermost group had as it closed is used, as saved by closeGroup
  // or skipCurrentGroup.
  const Alignment last = groups_.empty() ? finalAlignment_ : state().alignment;
  return builder_.finish(last, tables_.fonts());
}

void RtfInterpreter::openGroup() {
  format_.reset();
  pendingFallback_ = 0;
  // With maxGroupDepth states already open, the new group gets none; skipToken reads over it until
  // its own '}' brings skippedDepth_ back to 0, and the enclosing state goes on unchanged.
  if (static_cast<int>(groups_.size()) >= limits_.maxGroupDepth) {
    skippedDepth_ = 1;  // too deep to keep a state for: read over it
    return;
  }
  // A child group starts as a copy of its parent's state, so anything set inside it is undone by
  // the pop at its '}'; the first group starts from the defaults.
  groups_.push_back(groups_.empty() ? GroupState{} : state());
}

void RtfInterpreter::closeGroup() {
  format_.reset();
  pendingFallback_ = 0;
  if (groups_.empty()) return;
  // Closing any group inside the font table, the table's own group included, ends the font entry
  // being collected, since sub-groups inherit the FontTable destination.
  if (state().destination == Destination::FontTable) tables_.endFont();
  finalAlignment_ = state().alignment;
  groups_.pop_back();
  if (groups_.empty()) ended_ = true;  // what follows the document's group is not read
}

// The group's state is dropped at once; its closing brace then ends the skip.
void RtfInterpreter::skipCurrentGroup() {
  format_.reset();
  // Saved here as well because, if this was the outermost group, no closeGroup will run for it.
  finalAlignment_ = state().alignment;
  groups_.pop_back();
  // A skipped document group ends reading at once, without counting its braces.
  if (groups_.empty()) {
    ended_ = true;
    return;
  }
  skippedDepth_ = 1;
  pendingFallback_ = 0;
}

void RtfInterpreter::skipToken(const RtfToken& token) {
  if (token.kind == RtfToken::Kind::GroupOpen) ++skippedDepth_;
  if (token.kind == RtfToken::Kind::GroupClose) --skippedDepth_;
  if (token.kind == RtfToken::Kind::ControlWord && lookUpWord(token.word) == RtfWord::Bin)
    scanner_.skipBytes(token.parameter);
}

void RtfInterpreter::controlWord(const RtfToken& token) {
  const RtfWord word = lookUpWord(token.word);
  if (word == RtfWord::Bin) {
    scanner_.skipBytes(token.parameter);
    return;
  }
  // The word drops the group it appears in, so {\info ...} disappears whole; any text appended
  // before the word in that group is kept.
  if (word == RtfWord::SkippedDestination) {
    skipCurrentGroup();
    return;
  }
  if (word == RtfWord::Unicode) {
    unicodeCharacter(token.parameter);
    return;
  }
  if (consumesFallback()) return;
  // Character words such as \tab go through character(), so they land in whichever destination is
  // current.
  if (const char special = specialCharacter(word); special != '\0') {
    character(special);
    return;
  }
  formatWord(word, token);
}

// Words that build the font and colour tables; false for any other word.
bool RtfInterpreter::tableWord(RtfWord word, int n) {
  GroupState& s = state();
  // \red, \green and \blue outside a colour table are still claimed here and dropped, so they
  // never reach the character-format switch.
  const bool colours = s.destination == Destination::ColorTable;
  switch (word) {
    case RtfWord::FontTable:
      s.destination = Destination::FontTable;
      return true;
    case RtfWord::ColorTable:
      s.destination = Destination::ColorTable;
      return true;
    case RtfWord::DefaultFont:
      // \deff may appear anywhere; its font is used by groups whose fontNumber is -1, that is,
      // never set or reset by \plain.
      defaultFont_ = n;
      return true;
    case RtfWord::Font:
      // Outside the font table, \f is a character format, which formatWord handles.
      if (s.destination != Destination::FontTable) return false;
      tables_.beginFont(n);
      return true;
    case RtfWord::Red:
      if (colours) tables_.setColorComponent('r', n);
      return true;
    case RtfWord::Green:
      if (colours) tables_.setColorComponent('g', n);
      return true;
    case RtfWord::Blue:
      if (colours) tables_.setColorComponent('b', n);
      return true;
    default:
      return false;
  }
}

void RtfInterpreter::formatWord(RtfWord word, const RtfToken& token) {
  // Any format word drops the cached format, even one that changes nothing, so the next character
  // rebuilds the format from the state.
  format_.reset();
  const int n = token.parameter;
  if (tableWord(word, n)) return;
  GroupState& s = state();
  // A word with no parameter, or with a non-zero one, turns a toggle on: \b and \b1 set bold, and
  // \b0 clears it.
  const bool on = !token.hasParameter || n != 0;
  switch (word) {
    case RtfWord::Font:
      s.fontNumber = n;
      break;
    case RtfWord::Bold:
      s.bold = on;
      break;
    case RtfWord::Italic:
      s.italic = on;
      break;
    case RtfWord::Underline:
      s.underline = on;
      break;
    case RtfWord::UnderlineNone:
      s.underline = false;
      break;
    case RtfWord::ColorIndex:
      s.colorIndex = n;
      break;
    case RtfWord::FontSize:
      // Zero or negative sizes fall back to the default, and larger ones are capped at 3276.
      s.halfPoints = n > 0 ? std::min(n, 3276) : kDefaultHalfPoints;
      break;
    case RtfWord::Plain:
      resetCharacterFormat();
      break;
    case RtfWord::ParagraphDefaults:
    case RtfWord::AlignLeft:
      // \pard resets only the alignment, the one paragraph property kept here.
      s.alignment = Alignment::Left;
      break;
    case RtfWord::AlignCentre:
      s.alignment = Alignment::Centre;
      break;
    case RtfWord::AlignRight:
      s.alignment = Alignment::Right;
      break;
    case RtfWord::AlignJustified:
      s.alignment = Alignment::Justified;
      break;
    case RtfWord::FallbackLength:
      s.fallbackLength = std::clamp(n, 0, 255);
      break;
    case RtfWord::ParagraphEnd:
      paragraphEnd();
      break;
    default:
      break;  // words without meaning here
  }
}

void RtfInterpreter::resetCharacterFormat() {
  GroupState& s = state();
  s.bold = s.italic = s.underline = false;
  s.halfPoints = kDefaultHalfPoints;
  s.fontNumber = -1;
  s.colorIndex = 0;
}

void RtfInterpreter::controlSymbol(char symbol) {
  if (symbol == '*') {  // an ignorable destination: none is read here
    skipCurrentGroup();
    return;
  }
  // Symbols other than \* count toward the fallback just as control words do.
  if (consumesFallback()) return;
  switch (symbol) {
    case '\\':
    case '{':
    case '}':
      character(symbol);
      break;
    case '~':
      character('\xA0');
      break;
    case '_':
      character('-');
      break;
    case '\n':
    case '\r':
      paragraphEnd();  // a backslash before a raw line end stands for \par
      break;
    default:
      break;  // \- optional hyphen, \| \: index marks, unknown symbols
  }
}

void RtfInterpreter::unicodeCharacter(int parameter) {
  if (consumesFallback()) return;
  const int code = parameter < 0 ? parameter + 65536 : parameter;
  const int fallback = state().fallbackLength;
  // Codes that are still negative are treated as unmappable.
  const std::optional<char> mapped = code >= 0 ? unicodeToCp1252(code) : std::nullopt;
  if (mapped) {
    character(*mapped);
    pendingFallback_ = fallback;
  } else if (fallback == 0) {
    character('?');  // no fallback is given to show instead
  }
  // Otherwise the fallback characters that follow are shown.
}

bool RtfInterpreter::consumesFallback() {
  if (pendingFallback_ == 0) return false;
  --pendingFallback_;
  return true;
}

void RtfInterpreter::character(char c) {
  if (consumesFallback()) return;
  switch (state().destination) {
    case Destination::FontTable:
      // Table characters drop the cached format too, because the font and colour lookups that
      // build a format read these tables.
      format_.reset();
      tables_.addFontNameCharacter(c);
      break;
    case Destination::ColorTable:
      format_.reset();
      // Every character in the colour table other than ';' is dropped.
      if (c == ';') tables_.endColor();
      break;
    case Destination::Text:
      textCharacter(c);
      break;
  }
}

void RtfInterpreter::textCharacter(char c) {
  // The format is built once and reused for each following character until a brace, a format word
  // or a table character resets it.
  if (!format_) {
    const GroupState& s = state();
    format_.emplace();
    format_->bold = s.bold;
    format_->italic = s.italic;
    format_->underline = s.underline;
    format_->halfPoints = s.halfPoints;
    // A group with no \f of its own takes the \deff font; the RTF font number is passed to
    // tables_.fontIndex to give the run's font.
    format_->font = tables_.fontIndex(s.fontNumber >= 0 ? s.fontNumber : defaultFont_);
    format_->color = tables_.color(s.colorIndex);
  }
  builder_.append(c, *format_);
}

void RtfInterpreter::paragraphEnd() {
  // Paragraph ends inside a font or colour table are dropped, so the tables add no blank lines.
  if (state().destination == Destination::Text) builder_.endParagraph(state().alignment);
}

// Every "\r\n", lone '\r' or lone '\n' ends a left-aligned paragraph, and every other byte,
// control bytes included, is text in the default format.
StyledText readPlainText(std::string_view source, const TextLimits& limits) {
  StyledTextBuilder builder(limits);
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n') ++i;
      builder.endParagraph(Alignment::Left);
    } else {
      builder.append(c, CharFormat{});
    }
  }
  return builder.finish(Alignment::Left, {});
}

}  // namespace

bool looksLikeRtf(std::string_view source) {
  // Blanks and line ends may come before {\rtf; an empty source or one of only whitespace is read
  // as plain text.
  const auto start = source.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && source.substr(start).starts_with("{\\rtf");
}

StyledText readRtf(std::string_view source, const RtfLimits& limits) {
  if (!looksLikeRtf(source)) return readPlainText(source, limits.text);
  return RtfInterpreter(source, limits).read();
}

}  // namespace sorvan::help
