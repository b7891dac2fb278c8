/*
 * Converts Windows-1252 text for a terminal by splitting it at control bytes. Each run of
 * printable bytes goes through cp1252ToUtf8 whole, and each control byte between runs becomes its
 * escape, or a bare newline when line breaks are kept.
 */
#include "core/text/TerminalText.h"

#include "core/text/Cp1252.h"

namespace sorvan::text {
namespace {

bool isControl(unsigned char b) {
  // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character: they come out as C1 controls.
  return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

void appendEscape(std::string& out, unsigned char b) {
  switch (b) {
    case '\t':
      out += "\\t";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\n':
      out += "\\n";
      return;
    default:
      break;
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[b >> 4];
  out += kDigits[b & 15];
}

}  // namespace

std::string terminalText(std::string_view text, LineBreaks lineBreaks) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  std::size_t start = 0;
  // The loop runs one step past the end so that the last run is flushed. For "ab" followed by BEL,
  // "ab" is written, then "\x07", then an empty run.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const auto b = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    if (i < text.size() && !isControl(b)) continue;
    out += cp1252ToUtf8(text.substr(start, i - start));
    start = i + 1;
    if (i == text.size()) break;
    if (b == '\n' && lineBreaks == LineBreaks::Kept) {
      out += '\n';
    } else {
      appendEscape(out, b);
    }
  }
  return out;
}

}  // namespace sorvan::text
