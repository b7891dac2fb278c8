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
  const auto code = static_cast<unsigned char>(c);
  if (code < 0x20 && c != '\t' && c != kLineBreakInRun) return;
  std::vector<StyledRun>& runs = text_.paragraphs.back().runs;
  const bool sameRun = !runs.empty() && runs.back().format == format;
  if (!roomFor(1, sameRun ? 0 : 1)) return;
  if (sameRun)
    runs.back().text += c;
  else
    runs.push_back(StyledRun{std::string(1, c), format});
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
