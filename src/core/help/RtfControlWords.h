#pragma once
// The control words the rich-text reader acts on, looked up by name.

#include <string_view>

namespace sorvan::help {

enum class RtfWord {
  Other,  // any word without meaning here: ignored
  SkippedDestination,
  Bin,
  FontTable,
  ColorTable,
  DefaultFont,
  Font,
  Red,
  Green,
  Blue,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  ColorIndex,
  FontSize,
  Plain,
  ParagraphDefaults,
  AlignLeft,
  AlignCentre,
  AlignRight,
  AlignJustified,
  FallbackLength,
  Unicode,
  ParagraphEnd,
  Tab,
  LineBreak,
  EmDash,
  EnDash,
  EmSpace,
  EnSpace,
  Bullet,
  LeftQuote,
  RightQuote,
  LeftDoubleQuote,
  RightDoubleQuote,
};

RtfWord lookUpWord(std::string_view name);

// The Windows-1252 character a word stands for ('\t' for \tab, '\n' for \line...), or '\0'
// for a word that is no character.
char specialCharacter(RtfWord word);

}  // namespace sorvan::help
