/*
 * Tests the report lines built from check results and runs. Each line has a kind prefix,
 * single-byte Latin-1 text becomes UTF-8, and control characters and newlines are written as
 * escapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/script/ScriptReport.h"

namespace sorvan::script {
namespace {

using Lines = std::vector<std::string>;

TEST(ScriptReport, CheckPrintsResultMessagesAndInstructions) {
  // By the expected lines, each instruction prints its opcode, the next field and its four
  // operands: kAdd shows as 3 and kJumpIfLess as 7.
  const std::vector<CompiledInstruction> code = {{kAdd, 1, {0, 0, 1, 0}},
                                                 {kJumpIfLess, 2, {0, -5, 0, 0}}};
  EXPECT_EQ(checkReport(0, {}, code),
            (Lines{"result: 0", "instruction: 3 1 0 0 1 0", "instruction: 7 2 0 -5 0 0"}));
  const Lines messages = {"Erreur, label non trouv\xE9 ligne 2\nGoto X:", "second"};
  // With a nonzero result, the messages are listed and the instructions are left out.
  EXPECT_EQ(checkReport(2, messages, code),
            (Lines{"result: 2", "message: Erreur, label non trouv\xC3\xA9 ligne 2\\nGoto X:",
                   "message: second"}));
}

TEST(ScriptReport, RunLinesAreUtf8) {
  EXPECT_EQ(traceReportLine("d\xE9j\xE0 vu"), "trace: d\xC3\xA9j\xC3\xA0 vu");
  EXPECT_EQ(statusReportLine("End of script"), "status: End of script");
  // What a script prints never drives the terminal, and a line stays one line.
  EXPECT_EQ(traceReportLine("\x1B[2J\tA\\n\r"), "trace: \\x1B[2J\\tA\\n\\r");

  const std::vector<Define> defines = {{"Compteur\xB5", "V0"}};
  ScriptVariables values{};
  values[0] = -3;
  values[255] = 2147483647;
  const Lines lines = variableReport(VariableList(defines), values);
  ASSERT_EQ(lines.size(), 256u);
  EXPECT_EQ(lines[0], "var: V0 (Compteur\xC2\xB5) = -3");
  EXPECT_EQ(lines[255], "var: V255 = 2147483647");
}

}  // namespace
}  // namespace sorvan::script
