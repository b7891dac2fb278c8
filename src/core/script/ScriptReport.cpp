/*
 * Formats the lines that the command-line tool prints. Each text line is a fixed label plus the
 * text passed through text::terminalText, so control characters come out escaped. variableReport
 * and checkReport assemble these single lines into the lists that a run and a check print.
 */
#include "core/script/ScriptReport.h"

#include "core/text/TerminalText.h"

namespace sorvan::script {

namespace {

// Texts come from scripts and files: a control character in them (an escape sequence in a
// Print) is written escaped, never sent to the terminal; a line break reads "\n".
std::string labelled(std::string_view label, std::string_view cp1252) {
  // The label is plain ASCII and is not passed through terminalText; only the caller's text is
  // converted.
  return std::string(label) + text::terminalText(cp1252);
}

}  // namespace

std::string resultReportLine(std::int32_t result) {
  return "result: " + std::to_string(result);
}

std::string messageReportLine(std::string_view message) {
  return labelled("message: ", message);
}

std::string instructionReportLine(const CompiledInstruction& instruction) {
  std::string line = "instruction: " + std::to_string(instruction.opcode) + " " +
                     std::to_string(instruction.sourceLine);
  // Operands are printed in their stored order, after the opcode and the 0-based source line.
  for (const std::int32_t operand : instruction.operands) line += " " + std::to_string(operand);
  return line;
}

std::string traceReportLine(std::string_view text) {
  return labelled("trace: ", text);
}

std::string variableReportLine(std::string_view variableLine) {
  return labelled("var: ", variableLine);
}

std::string statusReportLine(std::string_view status) {
  return labelled("status: ", status);
}

std::vector<std::string> variableReport(const VariableList& list, const ScriptVariables& values) {
  std::vector<std::string> lines;
  // The list gives one line per variable, so kVariableCount entries are reserved up front.
  lines.reserve(kVariableCount);
  for (const std::string& line : list.lines(values)) lines.push_back(variableReportLine(line));
  return lines;
}

std::vector<std::string> checkReport(std::int32_t result, std::span<const std::string> messages,
                                     std::span<const CompiledInstruction> instructions) {
  // The result line always comes first, even when there are no messages or instructions.
  std::vector<std::string> lines{resultReportLine(result)};
  for (const std::string& message : messages) lines.push_back(messageReportLine(message));
  if (result == 0) {
    for (const CompiledInstruction& instruction : instructions) {
      lines.push_back(instructionReportLine(instruction));
    }
  }
  return lines;
}

}  // namespace sorvan::script
