#pragma once
// The JSON forms of what "check --json" and "run --json" print: the fields of the report lines
// ("result:", "message:", "instruction:", "trace:", "var:", "status:"), texts as UTF-8.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/JsonLine.h"
#include "core/script/CompiledInstruction.h"
#include "core/script/VariableList.h"

namespace sorvan::cli {

// {"result": 0, "messages": [...], "instructions": [{"opcode", "line", "operands"}...]}; the
// instructions are those of a script that passed, as the text lists them.
tools::JsonObject checkJson(std::int32_t result, std::span<const std::string> messages,
                            std::span<const script::CompiledInstruction> instructions);

// {"trace": text}, printed as the Print happens.
tools::JsonObject traceJson(std::string_view text);

// The end of a run the check refused: {"messages": [...]}.
tools::JsonObject refusedRunJson(std::span<const std::string> messages);

// The end of a run: {"variables": [{"variable": "V7", "name": "Round", "value": 1}...],
// "status": ...}; no variables when the run never built the list.
tools::JsonObject finishedRunJson(const std::optional<script::VariableList>& list,
                                  const script::ScriptVariables& values, std::string_view status);

}  // namespace sorvan::cli
