/*
 * Flattens the model to its displayed text: paragraphs are joined by "\r\n" and each in-run line
 * break also becomes "\r\n", so every break counts two characters.
 */
#include "core/help/StyledText.h"

namespace sorvan::help {

std::string displayedText(const StyledText& text) {
  std::string out;
  bool first = true;
  for (const Paragraph& paragraph : text.paragraphs) {
    if (!first) out += kDisplayedLineBreak;
    first = false;
    for (const StyledRun& run : paragraph.runs) {
      for (char c : run.text) {
        if (c == kLineBreakInRun)
          out += kDisplayedLineBreak;
        else
          out += c;
      }
    }
  }
  return out;
}

}  // namespace sorvan::help
