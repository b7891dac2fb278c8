#pragma once
// The lines `sorvan-cli check` and `sorvan-cli run` print, in UTF-8 and without their line
// end: "result: 0", "message: ...", "instruction: 3 4 0 0 1 0", "trace: ...", "var: V0 = 3",
// "status: End of script". Texts come in as Windows-1252; control characters in them go out
// escaped ("\n", "\t", "\x1B"), so a line is always one line and never drives the terminal.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/script/CompiledInstruction.h"
#include "core/script/VariableList.h"

namespace sorvan::script {

std::string resultReportLine(std::int32_t result);
// A line break inside the message is written as the two characters '\' 'n'.
std::string messageReportLine(std::string_view message);
// Opcode, source line and the four operands, in decimal.
std::string instructionReportLine(const CompiledInstruction& instruction);
std::string traceReportLine(std::string_view text);
std::string variableReportLine(std::string_view variableLine);
std::string statusReportLine(std::string_view status);

// The 256 "var: " lines of the variables list at the end of a run.
std::vector<std::string> variableReport(const VariableList& list, const ScriptVariables& values);

// What `check` prints: the result, the messages, then the instructions when the result is 0.
std::vector<std::string> checkReport(std::int32_t result, std::span<const std::string> messages,
                                     std::span<const CompiledInstruction> instructions);

}  // namespace sorvan::script
