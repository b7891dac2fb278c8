/*
 * Holds the font and colour tables while they are read. A font entry is opened with beginFont(),
 * named through addFontNameCharacter(), and stored by ';' or endFont(). Colour components gather
 * in color_ until endColor() stores the entry. \f numbers whose trimmed names are equal share one
 * index into fonts_.
 */
#include "core/help/RtfTables.h"

#include <algorithm>
#include <cstdint>

namespace sorvan::help {
namespace {

std::string trimmedBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

RtfTables::RtfTables(std::size_t maxEntries, std::size_t maxFontNameLength)
    : maxEntries_(maxEntries), maxFontNameLength_(maxFontNameLength) {}

void RtfTables::beginFont(int number) {
  fontNumber_ = number;
  fontName_.clear();
}

void RtfTables::addFontNameCharacter(char c) {
  if (c == ';') {
    endFont();
    return;
  }
  // Control characters are dropped from names.
  if (static_cast<unsigned char>(c) < 0x20) return;
  // Characters that come before any \fN are ignored, and names are cut at maxFontNameLength_.
  if (fontNumber_ && fontName_.size() < maxFontNameLength_) fontName_ += c;
}

void RtfTables::endFont() {
  if (!fontNumber_) return;
  const int number = *fontNumber_;
  fontNumber_.reset();
  const std::string name = trimmedBlanks(fontName_);
  fontName_.clear();
  // A blank name files nothing, and a repeated \fN keeps its first definition.
  if (name.empty() || fontIndexByNumber_.contains(number)) return;
  // The cap counts \f numbers, not distinct names.
  if (fontIndexByNumber_.size() >= maxEntries_) return;
  auto known = fontIndexByName_.find(name);
  if (known == fontIndexByName_.end()) {
    known = fontIndexByName_.emplace(name, static_cast<int>(fonts_.size())).first;
    fonts_.push_back(name);
  }
  // E.g. \f0 Arial; \f3 Arial; maps both 0 and 3 to index 0, with fonts_ holding "Arial" once.
  fontIndexByNumber_[number] = known->second;
}

void RtfTables::setColorComponent(char which, int value) {
  // The first component starts the others at 0. An entry given no component stays empty and so
  // stands for the automatic colour.
  if (!color_) color_ = Rgb{};
  // Out-of-range levels are clamped, e.g. \red300 gives 255.
  const auto level = static_cast<std::uint8_t>(std::clamp(value, 0, 255));
  if (which == 'r') color_->red = level;
  if (which == 'g') color_->green = level;
  if (which == 'b') color_->blue = level;
}

void RtfTables::endColor() {
  // Once the table is full, further entries are dropped, so their \cf indexes give no colour.
  if (colors_.size() < maxEntries_) colors_.push_back(color_);
  color_.reset();
}

int RtfTables::fontIndex(int number) const {
  const auto found = fontIndexByNumber_.find(number);
  return found == fontIndexByNumber_.end() ? -1 : found->second;
}

std::optional<Rgb> RtfTables::color(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) return std::nullopt;
  return colors_[static_cast<std::size_t>(index)];
}

}  // namespace sorvan::help
