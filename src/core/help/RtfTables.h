#pragma once
// The font and colour tables of a rich-text document, collected while it is read, and the
// look-ups that turn \fN and \cfN into the model's font index and colour.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/help/StyledText.h"

namespace sorvan::help {

class RtfTables {
 public:
  RtfTables(std::size_t maxEntries, std::size_t maxFontNameLength);

  // Font table: \fN opens entry N, characters name it, ';' (or the end of its group) ends it.
  void beginFont(int number);
  void addFontNameCharacter(char c);
  void endFont();

  // Colour table: \redN \greenN \blueN set the entry under way, ';' ends it; an entry with
  // no component is the automatic colour.
  void setColorComponent(char which, int value);
  void endColor();

  // Index into fonts() of RTF font `number`, -1 when the table has no such font.
  int fontIndex(int number) const;
  // Colour of \cf`index`; none for the automatic colour and for indexes outside the table.
  std::optional<Rgb> color(int index) const;

  // Distinct font names in order of first definition.
  const std::vector<std::string>& fonts() const { return fonts_; }

 private:
  std::size_t maxEntries_;
  std::size_t maxFontNameLength_;
  std::map<int, int> fontIndexByNumber_;
  std::map<std::string, int> fontIndexByName_;
  std::vector<std::string> fonts_;
  std::optional<int> fontNumber_;
  std::string fontName_;
  std::vector<std::optional<Rgb>> colors_;
  std::optional<Rgb> color_;
};

}  // namespace sorvan::help
