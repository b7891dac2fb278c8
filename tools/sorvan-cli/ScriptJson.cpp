/*
 * Builds the JSON objects that check --json and run --json print, turning each Windows-1252 text
 * into a JSON string through cp1252String. checkJson, refusedRunJson and finishedRunJson each
 * build one complete report end, and traceJson builds the object for one trace. The local helpers
 * build the arrays these share: texts, instructions and variables.
 */
#include "ScriptJson.h"

namespace sorvan::cli {

namespace {

tools::JsonObject textArray(std::span<const std::string> cp1252Texts) {
  tools::JsonObject array = tools::JsonObject::array();
  for (const std::string& text : cp1252Texts) array.push_back(tools::cp1252String(text));
  return array;
}

tools::JsonObject instructionJson(const script::CompiledInstruction& instruction) {
  return {{"opcode", instruction.opcode},
          {"line", instruction.sourceLine},
          {"operands", instruction.operands}};
}

tools::JsonObject variablesJson(const script::VariableList& list,
                                const script::ScriptVariables& values) {
  tools::JsonObject array = tools::JsonObject::array();
  // Every variable from index 0 to kVariableCount - 1 is listed, named V0, V1 and so on, with the
  // name the list gives it and its value.
  for (int i = 0; i < script::kVariableCount; ++i) {
    array.push_back({{"variable", "V" + std::to_string(i)},
                     {"name", tools::cp1252String(list.name(i))},
                     {"value", values[static_cast<std::size_t>(i)]}});
  }
  return array;
}

}  // namespace

tools::JsonObject checkJson(std::int32_t result, std::span<const std::string> messages,
                            std::span<const script::CompiledInstruction> instructions) {
  tools::JsonObject instructionArray = tools::JsonObject::array();
  // Only a script that passed (result 0) lists its instructions; for a refused one the
  // "instructions" key is still present, holding an empty array.
  if (result == 0) {
    for (const auto& instruction : instructions) {
      instructionArray.push_back(instructionJson(instruction));
    }
  }
  return {
      {"result", result}, {"messages", textArray(messages)}, {"instructions", instructionArray}};
}

tools::JsonObject traceJson(std::string_view text) {
  return {{"trace", tools::cp1252String(text)}};
}

tools::JsonObject refusedRunJson(std::span<const std::string> messages) {
  return {{"messages", textArray(messages)}};
}

tools::JsonObject finishedRunJson(const std::optional<script::VariableList>& list,
                                  const script::ScriptVariables& values, std::string_view status) {
  tools::JsonObject end = tools::JsonObject::object();
  // The "variables" key is left out entirely when the run never built the list, while "status" is
  // always present.
  if (list) end["variables"] = variablesJson(*list, values);
  end["status"] = tools::cp1252String(status);
  return end;
}

}  // namespace sorvan::cli
