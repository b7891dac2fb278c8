/*
 * Runs scripts through a ScriptRunner whose RunFlags the fixture also holds, while a
 * RecordingEnvironment captures traces, statuses and the variable list. Tests set stopRequested
 * from environment callbacks, read running afterwards, and read the runner's variables, which
 * persist from one run to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/script/ScriptMessages.h"
#include "core/script/ScriptRunner.h"
#include "core/script/ScriptTestSupport.h"

namespace sorvan::script {
namespace {

using Lines = std::vector<std::string>;

class ScriptExecutionTest : public ::testing::Test {
 protected:
  RunOutcome run(const Lines& lines) { return runner_->run(lines, env_.catalogue, env_); }
  std::int32_t variable(int i) const { return runner_->variables()[static_cast<std::size_t>(i)]; }

  RunFlags flags_;
  std::unique_ptr<ScriptRunner> runner_ = std::make_unique<ScriptRunner>(flags_);
  RecordingEnvironment env_;
};

TEST_F(ScriptExecutionTest, ArithmeticWrapsAroundInSigned32Bits) {
  // The loop at L: runs 215 times, with V2 counting from 0 to 215. V0 reaches 215 * 10000000 =
  // 2150000000, which is past 2^31 - 1, so it wraps; V3 is 7 - (-5) = 12.
  const RunOutcome outcome = run({"V9 = 7", "L:", "V0 = V0 + 10000000", "V1 = V1 - 10000000",
                                  "V2 = V2 + 1", "If (V2 < 215) Goto L:", "V3 = V9 - -5"});
  EXPECT_TRUE(outcome.succeeded());
  EXPECT_EQ(outcome.end, RunEnd::Finished);
  EXPECT_EQ(variable(0), -2144967296);  // 2150000000 - 2^32
  EXPECT_EQ(variable(1), 2144967296);
  EXPECT_EQ(variable(3), 12);
  EXPECT_EQ(env_.variableLines[0], "V0 = -2144967296");
}

TEST_F(ScriptExecutionTest, ConditionalJumpsCompareSigned) {
  struct Case {
    std::string condition;
    std::int32_t value;
    bool jumps;
  };
  // Each operator is tried on both sides of 5; the jump for -6 < 5 shows that the comparison is
  // signed.
  const Case cases[] = {
      {"=", 5, true},  {"=", 4, false},  {"<>", 4, true}, {"<>", 5, false},
      {">", 6, true},  {">", 5, false},  {"<", -6, true}, {"<", 5, false},
      {">=", 5, true}, {">=", 4, false}, {"<=", 5, true}, {"<=", 6, false},
  };
  for (const Case& c : cases) {
    const std::string test = "If (V0 " + c.condition + " 5) Goto Over:";
    run({"V0 = " + std::to_string(c.value), test, "Print(\"fell through\")", "Over:"});
    // A taken jump skips the Print, so an empty trace list means the jump happened.
    EXPECT_EQ(env_.traces.empty(), c.jumps) << c.value << " " << c.condition;
  }
}

TEST_F(ScriptExecutionTest, AJumpPastTheLastStatementEndsTheRun) {
  // V0 starts at 0, so the first If jumps to End:, a label after every statement, and the run
  // finishes without reaching Goto Start:.
  const RunOutcome outcome =
      run({"If (V0 > -1) Goto End:", "Print(\"skipped\")", "Goto Start:", "Start:", "End:"});
  EXPECT_EQ(outcome.end, RunEnd::Finished);
  EXPECT_TRUE(env_.traces.empty());
  EXPECT_EQ(env_.statuses, (Lines{"Script is running ...", "End of script"}));
}

TEST_F(ScriptExecutionTest, VariablesKeepTheirValuesFromRunToRun) {
  for (int i = 0; i < 3; ++i) run({"V0 = V0 + 1"});
  EXPECT_EQ(variable(0), 3);
  EXPECT_EQ(env_.variableLines[0], "V0 = 3");
}

TEST_F(ScriptExecutionTest, PrintAddsTracesThatEachRunStartsAfresh) {
  run({"Print(\"one\")", "Print(\"\")", "Print(\"a; b\")"});
  EXPECT_EQ(env_.traces, (Lines{"one", "", "a; b"}));
  run({"Print(\"two\")"});
  EXPECT_EQ(env_.traces, (Lines{"two"}));
}

TEST_F(ScriptExecutionTest, VariablesListNamesVariablesAfterTheirFirstDefine) {
  // V0 keeps the name Counter because that define names it first; Other and V00 also point at V0
  // and are not shown.
  run({"#define Counter V0", "#define Other V0", "#define Zero V00", "#define Sum V255",
       "Counter = -3", "Sum = 4"});
  ASSERT_EQ(env_.variableLines.size(), 256u);
  EXPECT_EQ(env_.variableLines[0], "V0 (Counter) = -3");
  EXPECT_EQ(env_.variableLines[1], "V1 = 0");
  EXPECT_EQ(env_.variableLines[255], "V255 (Sum) = 4");
  // A define name holding '=' keeps its line whole.
  run({"#define a=b V7", "a=b = 1"});
  EXPECT_EQ(env_.variableLines[7], "V7 (a=b) = 1");
}

TEST_F(ScriptExecutionTest, ScriptWithoutStatementsEndsAtOnce) {
  run({"V5 = 9"});
  const Lines before = env_.variableLines;
  // With no statements the variable list is not rebuilt, so the lines from the previous run
  // remain.
  const RunOutcome outcome = run({"#define X V1", "Start:", "; nothing"});
  EXPECT_TRUE(outcome.succeeded());
  EXPECT_EQ(env_.variableLines, before);
  EXPECT_EQ(env_.statuses.back(), "End of script");
  EXPECT_FALSE(flags_.running);
}

TEST_F(ScriptExecutionTest, StopEndsTheRunBeforeTheNextInstruction) {
  env_.alwaysPending = true;
  env_.onEvents = [this] { flags_.stopRequested = true; };
  // Events are always pending and the first event pass asks for a stop, so the second assignment
  // never runs and V0 stays 1.
  const RunOutcome outcome = run({"V0 = 1", "V0 = 2"});
  EXPECT_EQ(outcome.end, RunEnd::Stopped);
  EXPECT_EQ(variable(0), 1);
  EXPECT_EQ(env_.statuses.back(), "End of script");
  EXPECT_TRUE(flags_.stopRequested);
  EXPECT_FALSE(flags_.running);
}

TEST_F(ScriptExecutionTest, EventsRunWhileAFastLoopRuns) {
  // No hint that events wait: they must still run, about every millisecond, and see the run.
  int passes = 0;
  // Each pass must see running set; the 20th pass asks for a stop, and exactly 20 passes must
  // happen.
  env_.onEvents = [&] {
    EXPECT_TRUE(flags_.running);
    if (++passes == 20) flags_.stopRequested = true;
  };
  const RunOutcome outcome = run({"Loop:", "V0 = V0 + 1", "Goto Loop:"});
  EXPECT_EQ(outcome.end, RunEnd::Stopped);
  EXPECT_EQ(passes, 20);
  EXPECT_GT(env_.runPanelShows, 0);
  // The shown list must match the final value after the stop.
  EXPECT_EQ(env_.variableLines[0], "V0 = " + std::to_string(variable(0)));
}

}  // namespace
}  // namespace sorvan::script
