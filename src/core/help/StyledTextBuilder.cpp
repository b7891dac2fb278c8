#include "core/help/StyledTextBuilder.h"

#include <utility>

namespace sorvan::help {

StyledTextBuilder::StyledTextBuilder(TextLimits limits) : limits_(limits) {
  text_.paragraphs.emplace_back();
}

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
  append(std::string_view(&c, 1), format);
}

void StyledTextBuilder::append(std::string_view text, const CharFormat& format) {
  std::vector<StyledRun>& runs = text_.paragraphs.back().runs;
  StyledRun* run = !runs.empty() && runs.back().format == format ? &runs.back() : nullptr;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != kLineBreakInRun) continue;
    if (!roomFor(1, run == nullptr ? 1 : 0)) return;
    if (run == nullptr) run = &runs.emplace_back(StyledRun{std::string(), format});
    run->text += c;
  }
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
