#include "StderrSink.h"

#include <cstdio>

#include "core/text/TerminalText.h"

namespace sorvan::cli {

void StderrSink::showMessage(const std::string& text, const std::string&) {
  // Messages quote names and values from files: nothing in them may drive the terminal.
  const std::string line = text::terminalText(text, text::LineBreaks::Kept);
  std::fprintf(stderr, "%s\n", line.c_str());
}

bool StderrSink::confirm(const std::string& text, const std::string& caption) {
  showMessage(text, caption);
  return false;  // nobody answers a question on a pipe
}

}  // namespace sorvan::cli
