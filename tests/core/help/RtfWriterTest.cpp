/*
 * Checks writeRtf against readRtf: what is written must read back to the same StyledText, and a
 * second write must give the same bytes. The output must also be 7-bit ASCII under a Windows-1252
 * RTF header, with font names and text that cannot end a group or table entry early.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/help/BuiltInHelp.h"
#include "core/help/RtfReader.h"
#include "core/help/RtfWriter.h"
#include "core/help/StyledText.h"
#include "core/help/StyledTextDescription.h"

namespace sorvan::help {
namespace {

// Every feature the model has, in neighbours that must stay apart.
const char* const kRichSample =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Verdana;}{\f1\fmodern Courier New;}})"
    R"({\colortbl;\red0\green0\blue255;\red192\green192\blue192;\red0\green0\blue0;})"
    R"(\pard\qc\b\fs28 Title\par)"
    R"(\pard\plain\cf1 blue \cf3 black\cf0  auto\par)"
    R"(\qr\i italic\i0\ul under\ulnone\tab tab\line line\par)"
    R"(\qj\f1\fs18 mono \\ \{ \} caf\'e9 \'80\~nbsp\par)"
    R"(\pard\plain\cf2\'a7 mark\par})";

// Writes once and reads once, so any difference from the input shows a feature the writer loses.
StyledText roundTrip(const StyledText& text) {
  return readRtf(writeRtf(text));
}

TEST(RtfWriter, WhatItWritesReadsBackToTheSameModel) {
  const StyledText rich = readRtf(kRichSample);
  // The model shows what the sample holds: "\cf3" keeps an explicit black, "\cf0" gives the
  // default colour, and \plain goes back to font 0 named by \deff0.
  ASSERT_EQ(describe(rich),
            "qc:[b f:Verdana s:28]Title|"
            "[#0000FF f:Verdana]blue [#000000 f:Verdana]black[f:Verdana] auto|"
            "qr:[i f:Verdana]italic[u f:Verdana]under[f:Verdana]\ttab\nline|"
            "qj:[f:Courier New s:18]mono \\ { } caf\xE9 \x80\xA0nbsp|"
            "[#C0C0C0 f:Verdana]\xA7 mark|");
  EXPECT_EQ(roundTrip(rich), rich);

  // Edge inputs: an empty document, empty centred paragraphs, and text that is not RTF, which is
  // read as plain lines.
  for (const char* source : {R"({\rtf1 })", R"({\rtf1\qc\par\par})", "plain\r\ntext"}) {
    SCOPED_TRACE(source);
    const StyledText text = readRtf(source);
    EXPECT_EQ(roundTrip(text), text);
  }
}

// The built-in help source serves as full-size real content for the round trip.
TEST(RtfWriter, TheBuiltInDocumentSurvivesARoundTrip) {
  const StyledText document = readRtf(builtInHelpSource());
  const std::string written = writeRtf(document);
  EXPECT_EQ(readRtf(written), document);
  EXPECT_EQ(writeRtf(readRtf(written)), written);  // writing is stable
}

TEST(RtfWriter, WritesPlainAsciiThatWordProcessorsRecognise) {
  const std::string written = writeRtf(readRtf(kRichSample));
  EXPECT_TRUE(written.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
  EXPECT_TRUE(written.ends_with("}\n"));
  // Every byte must be a newline or printable ASCII, so 8-bit text such as 0xE9 has to go out as
  // the \'e9 escape that the checks below look for.
  for (char c : written) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x80)) << int{byte};
  }
  // Font families are written as \fnil whatever family the source declared.
  EXPECT_NE(written.find("{\\fonttbl{\\f0\\fnil Verdana;}{\\f1\\fnil Courier New;}}"),
            std::string::npos);
  EXPECT_NE(written.find("caf\\'e9"), std::string::npos);
}

TEST(RtfWriter, ControlCharactersAndFontNamesCannotBreakTheFile) {
  StyledText text;
  text.fonts = {"Odd;Name{}"};
  CharFormat format;
  format.font = 0;
  text.paragraphs.push_back(Paragraph{Alignment::Left, {StyledRun{"a\x01\rb}", format}}});
  const StyledText back = roundTrip(text);
  // The ';' that would end a font table entry is dropped from the name while its braces survive,
  // and the bytes 0x01 and '\r' are dropped from the text while '}' stays as text.
  EXPECT_EQ(describe(back), "[f:OddName{}]ab}");
}

}  // namespace
}  // namespace sorvan::help
