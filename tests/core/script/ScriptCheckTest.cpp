/*
 * Tests checkScript, which takes script lines and catalogue records, returns zero or an error
 * code, and writes its message to a MessageLog. It uses a Compiler that the fixture keeps across
 * calls. The cases cover operand intervals, the order in which errors are reported, Send names
 * resolved to catalogue positions, and the grammar table keeping its size over repeated checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/script/MessageLog.h"
#include "core/script/ScriptCheck.h"

namespace sorvan::script {
namespace {

using Lines = std::vector<std::string>;

// Two entries are named Door, at positions 0 and 3, to show that the first match wins; Loop at
// position 1 is a script entry, not a frame.
const Lines kCatalogue = {
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!",
    "S:Loop!1!Send(\"Door\")\xB6!2!",
    "T:Gate!1!M3(101b)!2!b0000j0000g000000000000!3!5!4!?!5!",
    "T:Door!1!N8(1h)!2!b0000j0000g000000000000!3!0!4!?!5!",
};

class ScriptCheckTest : public ::testing::Test {
 protected:
  // Clears the log first so messages() holds only the output of this call.
  std::int32_t check(const Lines& lines) {
    log_.clear();
    return checkScript(*compiler_, lines, kCatalogue, log_);
  }
  const Lines& messages() const { return log_.messages(); }

  std::unique_ptr<Compiler> compiler_ = std::make_unique<Compiler>();
  MessageLog log_;
};

// Builds the expected text for an out-of-range operand on a 1-based line, with the bounds written
// as the check prints them.
std::string interval(int line, const char* bounds) {
  return "Syntax error line " + std::to_string(line) + "\nThe value must in interval " + bounds;
}

TEST_F(ScriptCheckTest, OperandsMustLieInTheirIntervals) {
  struct Case {
    Lines script;
    std::string message;  // empty: passes
  };
  // These cases show the bounds: Delayms takes 0 to 10000000, variable numbers 0 to 255, and
  // constants -10000000 to 10000000, also inside If conditions. 10000001 fails even though it fits
  // in 32 bits.
  const Case cases[] = {
      {{}, ""},
      {{"Delayms(10000000)", "Delayms(0)"}, ""},
      {{"Delayms(10000001)"}, interval(1, "[0..10000000]")},
      {{"V0 = 1", "Delayms(-1)"}, interval(2, "[0..10000000]")},
      {{"V255 = 1", "V0 = -10000000", "V1 = 10000000"}, ""},
      {{"V256 = 1"}, interval(1, "[0..255]")},
      {{"V0 = 10000001"}, interval(1, "[-10000000..10000000]")},
      {{"V0 = V300 + 1"}, interval(1, "[0..255]")},
      {{"V300 = V300 - 1"}, interval(1, "[0..255]")},
      {{"V0 = V0 + -10000001"}, interval(1, "[-10000000..10000000]")},
      {{"L:", "If (V0 = 20000000) Goto L:"}, interval(2, "[-10000000..10000000]")},
      {{"L:", "If (V256 <> 0) Goto L:"}, interval(2, "[0..255]")},
      {{"L:", "Print(\"x\")", "Goto L:", "If (V0 >= 0) Goto L:"}, ""},
  };
  for (const Case& c : cases) {
    const std::int32_t result = check(c.script);
    const std::string first = c.script.empty() ? "" : c.script.front();
    if (c.message.empty()) {
      EXPECT_EQ(result, 0) << first;
      EXPECT_TRUE(messages().empty()) << first;
    } else {
      EXPECT_EQ(result, kValueOutOfRange) << first;
      EXPECT_EQ(messages(), (Lines{c.message})) << first;  // the first failure only
    }
  }
}

TEST_F(ScriptCheckTest, CompileErrorsComeBeforeIntervals) {
  EXPECT_EQ(check({"If (V0 = 20000000) Goto Loop:"}), kLabelNotFound);
  EXPECT_EQ(messages(),
            (Lines{"Erreur, label non trouv\xE9 ligne 1\nIf (V0 = 20000000) Goto Loop:"}));
  // 5-3 passes the decimal token rule but converts to no value (see the token rules test), so the
  // result is kBadNumber rather than an interval error.
  EXPECT_EQ(check({"V1 = 5-3"}), kBadNumber);
  EXPECT_EQ(checkStatusText(kBadNumber), "Error in script");
  EXPECT_EQ(checkStatusText(0), "The script is OK");
}

TEST_F(ScriptCheckTest, SendNamesAFrameOfTheCatalogue) {
  // Each Send operand becomes a catalogue position: Gate is 2, Door is 0 even though a second Door
  // sits at 3, and Loop is 1.
  ASSERT_EQ(check({"Send(\"Gate\")", "Send(\"Door\")", "Send(\"Loop\")"}), 0);
  // The string number is replaced by the catalogue position; the first of two equal names.
  const auto code = compiler_->instructions();
  EXPECT_EQ(code[0].operands[0], 2);
  EXPECT_EQ(code[1].operands[0], 0);
  EXPECT_EQ(code[2].operands[0], 1);  // a script entry passes the check

  EXPECT_EQ(check({"V0 = 1", "Send(\"Window\")", "Send(\"Nothing\")"}), kFrameNotFound);
  EXPECT_EQ(messages(), (Lines{"Syntax error line 2 because the frame\nWindowis not found"}));
  EXPECT_EQ(check({"Send(\"door\")"}), kFrameNotFound);  // names compare exactly
}

TEST_F(ScriptCheckTest, GrammarIsRegisteredOnce) {
  check({"V0 = 1"});
  check({"V0 = 2"});
  // Two checks still leave 13 entries, so the patterns are registered only once per Compiler.
  EXPECT_EQ(compiler_->grammar().size(), 13u);
  EXPECT_EQ(compiler_->grammar().entries()[4].pattern, "&V = &V - &C");
  EXPECT_EQ(compiler_->grammar().entries()[4].opcode, kSubtract);
}

}  // namespace
}  // namespace sorvan::script
