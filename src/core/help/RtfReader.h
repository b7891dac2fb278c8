#pragma once
// Reads the rich-text subset that help documents use into a StyledText:
//   groups; \par \line \tab \page \sect \row \cell; \b \i \ul \ulnone and their 0 forms;
//   \cfN with \colortbl; \fN with \fonttbl and \deffN; \fsN; \ql \qc \qr \qj; \pard; \plain;
//   \'hh (Windows-1252); \uN with \ucN and its fallback; \~ \_ \- and the escapes \\ \{ \};
//   the named quotes, dashes and bullet.
// Destinations it does not know (\*\..., \pict, \info, \stylesheet, headers, fields'
// instructions...) are skipped whole, \binN data included. Other control words are ignored.
// Text that does not start with "{\rtf" is read as plain text, one paragraph a line.
//
// Hostile input is bounded: groups nest at most `maxGroupDepth` deep (deeper groups are
// skipped, and no recursion is used), tables and the text have size limits, and the time
// taken is linear in the input.

#include <cstddef>
#include <string_view>

#include "core/help/StyledText.h"
#include "core/help/StyledTextBuilder.h"

namespace sorvan::help {

struct RtfLimits {
  int maxGroupDepth = 256;
  std::size_t maxTableEntries = 4096;  // fonts, and colours, each
  std::size_t maxFontNameLength = 128;
  TextLimits text;
};

StyledText readRtf(std::string_view source, const RtfLimits& limits = {});

// Whether `source` is rich text (begins with "{\rtf", blanks and line ends before it allowed).
bool looksLikeRtf(std::string_view source);

}  // namespace sorvan::help
