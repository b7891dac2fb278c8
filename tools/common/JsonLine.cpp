#include "common/JsonLine.h"

#include "core/text/Cp1252.h"

namespace sorvan::tools {

JsonObject cp1252String(std::string_view cp1252) {
  return text::cp1252ToUtf8(cp1252);
}

void printJsonLine(const JsonObject& value, std::FILE* out) {
  // Every string went through cp1252ToUtf8; replacing stays a guard against any that did not.
  const std::string line = value.dump(-1, ' ', false, JsonObject::error_handler_t::replace);
  std::fprintf(out, "%s\n", line.c_str());
  std::fflush(out);
}

}  // namespace sorvan::tools
