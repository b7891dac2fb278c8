#pragma once
// The named results of a command on stdout: "key: value" lines as they come (the default), or
// with --json one object holding the same fields, printed at the end.

#include <string>

#include "common/JsonLine.h"

namespace sorvan::tools {

class FieldOutput {
 public:
  explicit FieldOutput(bool json) : json_(json) {}

  // `cp1252Value` is a text of the system (Windows-1252).
  void add(const std::string& key, const std::string& cp1252Value);
  // Prints the JSON object, when there is one and fields were added; text lines are out already.
  void finish();

 private:
  bool json_;
  JsonObject fields_ = JsonObject::object();
};

}  // namespace sorvan::tools
