#include <gtest/gtest.h>

#include <string>

#include "core/help/RtfReader.h"
#include "core/help/StyledText.h"
#include "core/help/StyledTextDescription.h"

namespace sorvan::help {
namespace {

struct Case {
  std::string rtf;
  std::string read;  // as describe() writes it
};

void expectReads(const Case& c) {
  SCOPED_TRACE(c.rtf);
  EXPECT_EQ(describe(readRtf(c.rtf)), c.read);
}

TEST(RtfReader, ParagraphsLinesAndTabs) {
  const Case cases[] = {
      {R"({\rtf1 Hello})", "Hello"},
      {R"({\rtf1 a\par b})", "a|b"},
      {R"({\rtf1 a\par})", "a|"},
      {R"({\rtf1 a\line b})", "a\nb"},
      {R"({\rtf1 a\tab b})", "a\tb"},
      {"{\\rtf1 a\\\r\nb}", "a|b"},       // a backslash before a line end is \par
      {"{\\rtf1 a\r\nb\nc\rd}", "abcd"},  // raw line ends are not text
      {R"({\rtf1 a\page b\sect c\row d})", "a|b|c|d"},
      {R"({\rtf1 a\cell b})", "a\tb"},
      {R"({\rtf1 a}b)", "a"},       // nothing after the document's group
      {R"({\rtf1 {\b a)", "[b]a"},  // unterminated groups end with the text
      {R"({\rtf1 a}}}})", "a"},
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, CharacterFormats) {
  const Case cases[] = {
      {R"({\rtf1 a\b b\b0 c})", "a[b]b[]c"},
      {R"({\rtf1\b1 x\b0 y})", "[b]x[]y"},
      {R"({\rtf1\i x\i0 y})", "[i]x[]y"},
      {R"({\rtf1\ul a\ulnone b\ul c\ul0 d})", "[u]a[]b[u]c[]d"},
      {R"({\rtf1\uldb a})", "[u]a"},
      {R"({\rtf1\fs20 a\fs0 b\fs c})", "[s:20]a[]bc"},
      {R"({\rtf1\b\i\ul\fs30 a\plain b})", "[b i u s:30]a[]b"},
      {R"({\rtf1 a{\b b}c})", "a[b]b[]c"},        // a group gives its format back
      {R"({\rtf1 a{\b0 b}c})", "abc"},            // equal formats make one run
      {R"({\rtf1\foo a\bar12 b\x-3 c})", "abc"},  // unknown words are ignored
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, ColourAndFontTables) {
  const std::string colours = R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";
  const std::string fonts = R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fmodern Courier New;}})";
  const Case cases[] = {
      {"{\\rtf1" + colours + "\\cf1 r\\cf2 b\\cf0 a}", "[#FF0000]r[#0000FF]b[]a"},
      {"{\\rtf1" + colours + "\\cf9 x\\cf-1 y}", "xy"},  // outside the table: default colour
      {R"({\rtf1{\colortbl\red0\green0\blue0;}\cf0 x})", "[#000000]x"},  // explicit black
      {R"({\rtf1{\colortbl;\red300\green-5\blue7;}\cf1 x})", "[#FF0007]x"},
      // Colour words outside the colour table do not leak into it.
      {R"({\rtf1\red255 x{\colortbl;\green9;}\cf1 y})", "x[#000900]y"},
      {"{\\rtf1" + fonts + "\\f1 c\\f0 a\\f7 d}", "[f:Courier New]c[f:Arial]a[]d"},
      {"{\\rtf1\\deff1" + fonts + "x\\f0 y\\plain z}",
       "[f:Courier New]x[f:Arial]y[f:Courier New]z"},
      {R"({\rtf1{\fonttbl\f0 Arial;\f1 Times;}\f1 x})", "[f:Times]x"},
      {R"({\rtf1{\fonttbl{\f0{\*\panose 020b}Verdana;}}\f0 x})", "[f:Verdana]x"},
      {R"({\rtf1{\fonttbl{\f0 Caf\'e9;}}\f0 x})", "[f:Caf\xE9]x"},
      {R"({\rtf1{\fonttbl{\f0 Arial;}{\f1 Arial;}}\f1 x\f0 y})", "[f:Arial]xy"},
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, Alignment) {
  const Case cases[] = {
      {R"({\rtf1\qc a\par\pard b\par\qr c\par\qj d})", "qc:a|b|qr:c|qj:d"},
      {R"({\rtf1\qc\ql a})", "a"},
      {R"({\rtf1\qc a\par})", "qc:a|qc:"},  // paragraph formats last until \pard
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, SpecialCharactersAndEscapes) {
  const Case cases[] = {
      {R"({\rtf1 caf\'e9 \'80\'E9})", "caf\xE9 \x80\xE9"},
      {R"({\rtf1 a\'0db\'0ac\'09d})", "abc\td"},  // control characters are not text
      {R"({\rtf1 a\'4g})", "a4g"},                // a broken \' drops only itself
      {R"({\rtf1 \\ \{ \}})", "\\ { }"},
      {R"({\rtf1 a\~b\_c\-d})",
       "a\xA0"
       "b-cd"},
      {R"({\rtf1\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
       "\x97\x96\x95\x91\x92\x93\x94"},
      {"{\\rtf1 caf\xE9}", "caf\xE9"},  // 8-bit bytes as they stand
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, UnicodeWithFallback) {
  const Case cases[] = {
      {R"({\rtf1 \u233?x})", "\xE9x"},      // mapped: the fallback is passed over
      {R"({\rtf1 \u8364\'80x})", "\x80x"},  // a \' fallback counts one
      {R"({\rtf1 \u937 O})", "O"},          // no Windows-1252 omega: the fallback shows
      {R"({\rtf1 \u-3 X})", "X"},           // negative: above 32767, not in the code page
      {R"({\rtf1\uc2\u233 ab c})", "\xE9 c"},
      {R"({\rtf1\uc0\u233 x\u937 y})", "\xE9x?y"},  // no fallback: '?' for the unknown
      {R"({\rtf1 {\u233}x})", "\xE9x"},             // a brace ends the fallback
      {R"({\rtf1 \u233\b x})", "\xE9x"},            // a control word counts as a fallback character
      {R"({\rtf1{\uc3 \u233 abc}\u233?d})",
       "\xE9\xE9"
       "d"},  // \uc belongs to its group
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, DestinationsItDoesNotKnowAreSkippedWhole) {
  const Case cases[] = {
      {R"({\rtf1{\*\generator Foo;}a{\info{\title T}{\author A}}b})", "ab"},
      {R"({\rtf1 a{\pict\pngblip 89504e470d0a}b{\stylesheet{\s0 Normal;}}c})", "abc"},
      {R"({\rtf1 a{\*\unknown{nested{deeper}}x}b})", "ab"},
      {R"({\rtf1 a{\header h}{\footer f}{\footnote n}b})", "ab"},
      {R"({\rtf1{\field{\*\fldinst HYPERLINK x}{\fldrslt shown}}})", "shown"},
      {R"({\rtf1 a{\pict\bin3 }}}}b})", "ab"},  // binary data may hold braces
      {R"({\rtf1 a\bin2 xyb})", "ab"},
      {R"({\rtf1 a{\*\x \{ \} \\}b})", "ab"},  // escaped braces do not end the group
      {R"({\rtf1\*\x a}b)", ""},               // the document's own group skipped
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, TextThatIsNotRichTextIsReadAsPlainLines) {
  const Case cases[] = {
      {"line one\r\nline two\nthree\rfour", "line one|line two|three|four"},
      {"a\r\n", "a|"},
      {"", ""},
      {"{\\rtf", ""},
      {" \r\n{\\rtf1 x}", "x"},
      {"{rtf1 x}", "{rtf1 x}"},
  };
  for (const Case& c : cases) expectReads(c);
}

TEST(RtfReader, GroupsNestedTooDeeplyAreSkippedWithoutRecursion) {
  RtfLimits limits;
  limits.maxGroupDepth = 3;
  EXPECT_EQ(describe(readRtf(R"({\rtf1 a{b{c{d}e}f}g})", limits)), "abcefg");

  // Far deeper than any stack would take if groups were read recursively.
  const std::string deep =
      "{\\rtf1 a" + std::string(1'000'000, '{') + "x" + std::string(1'000'000, '}') + "b}";
  EXPECT_EQ(describe(readRtf(deep)), "ab");
  const std::string unclosed = "{\\rtf1 a" + std::string(1'000'000, '{') + "x";
  EXPECT_EQ(describe(readRtf(unclosed)), "a");
}

TEST(RtfReader, SizeLimitsCutTheText) {
  RtfLimits limits;
  limits.text.maxCharacters = 5;
  EXPECT_EQ(describe(readRtf(R"({\rtf1 abc\par defgh})", limits)), "abc|d");
  limits = RtfLimits{};
  limits.text.maxPieces = 4;  // the first paragraph and three more runs or paragraphs
  EXPECT_EQ(describe(readRtf(R"({\rtf1 a\b b\b0 c\par d\b e})", limits)), "a[b]b[]c");
  limits = RtfLimits{};
  limits.maxTableEntries = 2;
  limits.maxFontNameLength = 3;
  EXPECT_EQ(describe(readRtf(R"({\rtf1{\fonttbl\f0 Arial;\f1 Times;\f2 Courier;})"
                             R"({\colortbl;\red1\green2\blue3;\red9\green9\blue9;})"
                             R"(\f1\cf1 a\f2\cf2 b})",
                             limits)),
            "[#010203 f:Tim]a[]b");
}

}  // namespace
}  // namespace sorvan::help
