#include "StderrSink.h"

#include <cstdio>

#include "core/text/Cp1252.h"

namespace sorvan::cli {

void StderrSink::showMessage(const std::string& text, const std::string&) {
  const std::string line = text::cp1252ToUtf8(text);
  std::fprintf(stderr, "%s\n", line.c_str());
}

bool StderrSink::confirm(const std::string& text, const std::string& caption) {
  showMessage(text, caption);
  return false;  // nobody answers a question on a pipe
}

}  // namespace sorvan::cli
