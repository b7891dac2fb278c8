#include "core/help/StyledTextBuilder.h"

#include <utility>

namespace sorvan::help {

StyledTextBuilder::StyledTextBuilder(TextLimits limits) : limits_(limits) {
  text_.paragraphs.emplace_back();
}

namespace {

bool kept(char c) {
  return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == kLineBreakInRun;
}

}  // namespace

bool StyledTextBuilder::roomFor(std::size_t characters, std::size_t pieces) {
  if (truncated_) return false;
  if (characters_ + characters > limits_.maxCharacters || pieces_ + pieces > limits_.maxPieces) {
    truncated_ = true;
    return false;
  }
  characters_ += characters;
  pieces_ += pieces;
  return true;
}

void StyledTextBuilder::append(char c, const CharFormat& format) {
  if (kept(c)) appendKept(std::string_view(&c, 1), format);
}

// Stretches of kept characters go in whole: a help document is read a character at a time,
// but its chapter table is built from titles of up to a thousand characters each.
void StyledTextBuilder::append(std::string_view text, const CharFormat& format) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && kept(text[end])) ++end;
    if (end > start) appendKept(text.substr(start, end - start), format);
    start = end;
    while (start < text.size() && !kept(text[start])) ++start;
  }
}

// What fits of `text` joins the last run when it has the same format, a new run otherwise.
void StyledTextBuilder::appendKept(std::string_view text, const CharFormat& format) {
  if (truncated_) return;
  const std::string_view fits = text.substr(0, limits_.maxCharacters - characters_);
  if (fits.size() < text.size()) truncated_ = true;
  std::vector<StyledRun>& runs = text_.paragraphs.back().runs;
  const bool newRun = runs.empty() || !(runs.back().format == format);
  if (fits.empty() || (newRun && !roomFor(0, 1))) return;
  if (newRun) runs.push_back(StyledRun{std::string(), format});
  runs.back().text.append(fits);
  characters_ += fits.size();
}

void StyledTextBuilder::endParagraph(Alignment alignment) {
  if (!roomFor(1, 1)) return;
  text_.paragraphs.back().alignment = alignment;
  text_.paragraphs.emplace_back();
}

StyledText StyledTextBuilder::finish(Alignment alignment, std::vector<std::string> fonts) {
  text_.paragraphs.back().alignment = alignment;
  text_.fonts = std::move(fonts);
  StyledText done = std::move(text_);
  text_ = StyledText{};
  text_.paragraphs.emplace_back();
  characters_ = 0;
  pieces_ = 1;
  truncated_ = false;
  return done;
}

}  // namespace sorvan::help
