/*
 * In text mode each field is printed at once, converted for the terminal. With --json the values
 * are collected as UTF-8 strings into one ordered object, and finish() prints that object.
 */
#include "common/FieldOutput.h"

#include <cstdio>

#include "core/text/Cp1252.h"
#include "core/text/TerminalText.h"

namespace sorvan::tools {

void FieldOutput::add(const std::string& key, const std::string& cp1252Value) {
  if (json_) {
    fields_[key] = cp1252String(cp1252Value);
    return;
  }
  std::printf("%s: %s\n", key.c_str(), text::terminalText(cp1252Value).c_str());
}

void FieldOutput::finish() {
  if (json_ && !fields_.empty()) printJsonLine(fields_);
  std::fflush(stdout);
}

}  // namespace sorvan::tools
