#pragma once
// JSON output of the tools: one value per line of stdout, always valid UTF-8.

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sorvan::tools {

// Keeps its members in the order they were added, as the text lines are.
using JsonObject = nlohmann::ordered_json;

// The JSON string of a Windows-1252 text (names and records hold such bytes).
JsonObject cp1252String(std::string_view cp1252);

// Prints `value` on one line and flushes, so a reader sees each line as it happens.
void printJsonLine(const JsonObject& value, std::FILE* out = stdout);

}  // namespace sorvan::tools
