// Transmissions, waits and what events may do to a run under way.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/script/ScriptRunner.h"
#include "core/script/ScriptTestSupport.h"

namespace sorvan::script {
namespace {

using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
const std::string kGate = "T:Gate!1!M3(101b)!2!b0000j0000g000000000000!3!5!4!?!5!";
const std::string kLoop = "S:Loop!1!Send(\"Door\")\xB6!2!";

class ScriptRunFaultsTest : public ::testing::Test {
 protected:
  // The check and the run start from env_.catalogue, while transmissions read it again through
  // catalogueRecord, so callbacks can change it during a run.
  RunOutcome run(const Lines& lines) { return runner_->run(lines, env_.catalogue, env_); }

  RunFlags flags_;
  std::unique_ptr<ScriptRunner> runner_ = std::make_unique<ScriptRunner>(flags_);
  // The catalogue holds kDoor, kLoop and kGate at positions 0, 1 and 2; kLoop is a script entry.
  RecordingEnvironment env_{{kDoor, kLoop, kGate}};
};

TEST_F(ScriptRunFaultsTest, SendTransmitsTheCheckedFrames) {
  const RunOutcome outcome = run({"Send(\"Gate\")", "Send(\"Door\")"});
  EXPECT_TRUE(outcome.succeeded());
  // Whole catalogue records are sent in script order, and the check runs once per run.
  EXPECT_EQ(env_.sent, (Lines{kGate, kDoor}));
  EXPECT_EQ(env_.checkResults, (std::vector<std::int32_t>{0}));
}

TEST_F(ScriptRunFaultsTest, AFailedTransmissionEndsTheRunAfterIt) {
  // A send result of 1 counts as a failure; the script entry Loop is sent, and the Print after it
  // never runs.
  env_.sendResult = 1;
  const RunOutcome outcome = run({"Send(\"Loop\")", "Print(\"after\")"});
  EXPECT_EQ(outcome.end, RunEnd::TransmissionFailed);
  EXPECT_FALSE(outcome.succeeded());
  EXPECT_TRUE(env_.traces.empty());
  EXPECT_EQ(env_.statuses.back(), "End of script");
}

TEST_F(ScriptRunFaultsTest, ARefusedCheckRunsNothing) {
  run({"V3 = 3"});
  const Lines variables = env_.variableLines;
  // The check refuses the unknown frame, so not even the Print before it runs, and the variable
  // lines from the last run stay as they were.
  const RunOutcome outcome = run({"Print(\"x\")", "Send(\"Window\")"});
  EXPECT_EQ(outcome.checkResult, 11);
  EXPECT_FALSE(outcome.ran());
  EXPECT_TRUE(env_.traces.empty());
  EXPECT_EQ(env_.variableLines, variables);
  EXPECT_EQ(env_.statuses.back(), "Script is running ...");
  EXPECT_EQ(env_.checkResults.back(), 11);
  EXPECT_FALSE(flags_.running);
}

TEST_F(ScriptRunFaultsTest, ACheckDuringTheRunDoesNotChangeWhatItRuns) {
  env_.alwaysPending = true;
  bool checked = false;
  // The first event pass compiles another script on the same runner; the run under way keeps its
  // own instructions.
  env_.onEvents = [&] {
    if (checked) return;
    checked = true;
    MessageLog log;
    ASSERT_EQ(runner_->check(Lines{"Print(\"other\")", "Goto Far:", "Far:"}, env_.catalogue, log),
              0);
  };
  run({"Print(\"one\")", "Print(\"two\")", "Print(\"three\")"});
  EXPECT_EQ(env_.traces, (Lines{"one", "two", "three"}));
}

TEST_F(ScriptRunFaultsTest, SendRefusesAFrameNoLongerWhereTheCheckFoundIt) {
  struct Case {
    const char* what;
    Lines catalogueDuringRun;
  };
  const Case cases[] = {
      {"another entry at the position", {kGate, kLoop}},
      {"the catalogue got shorter", {}},
  };
  for (const Case& c : cases) {
    env_.sent.clear();
    env_.log.clear();
    env_.alwaysPending = true;
    // The first event pass, which comes after Print("start"), replaces the catalogue, so position
    // 0 no longer holds Door when Send reads it.
    env_.onEvents = [&] { env_.catalogue = c.catalogueDuringRun; };
    const RunOutcome outcome =
        runner_->run(Lines{"Print(\"start\")", "Send(\"Door\")", "Print(\"x\")"},
                     Lines{kDoor, kLoop, kGate}, env_);
    EXPECT_EQ(outcome.end, RunEnd::TransmissionFailed) << c.what;
    EXPECT_TRUE(env_.sent.empty()) << c.what;
    EXPECT_EQ(env_.log.messages(),
              (Lines{"Script stopped at line 2 because the frame\nDoor\nis no longer where the "
                     "check found it in the catalogue"}))
        << c.what;
    EXPECT_EQ(env_.traces, (Lines{"start"})) << c.what;
  }
}

TEST_F(ScriptRunFaultsTest, SendTakesTheFrameAsItStandsWhenOnlyItsContentChanged) {
  const std::string edited =
      "T:Door!1!N8(1h)!2!b0000j0000g000000000000!3!0!4!0E020101010301000000010000030101!5!";
  env_.alwaysPending = true;
  // The entry at position 0 keeps its name but changes its content; Send accepts it because the
  // name still matches, and sends the edited record.
  env_.onEvents = [&] { env_.catalogue[0] = edited; };
  run({"Print(\"start\")", "Send(\"Door\")"});
  EXPECT_EQ(env_.sent, (Lines{edited}));
}

TEST_F(ScriptRunFaultsTest, DelaymsWaitsItsMillisecondsAndAStopEndsTheRunAfterIt) {
  run({"Delayms(5000)", "Delayms(10000000)"});
  // Delayms passes its milliseconds to delay() as microseconds: 5000 ms becomes 5 s, and the upper
  // bound of 10000000 ms passes whole.
  EXPECT_EQ(env_.delays, (std::vector<std::chrono::microseconds>{5s, 10000000ms}));

  env_.delays.clear();
  env_.onDelay = [&] { flags_.stopRequested = true; };  // Stop pressed during the wait
  // The stop asked for during the wait ends the run before V0 = 1.
  const RunOutcome outcome = run({"Delayms(5000)", "V0 = 1"});
  EXPECT_EQ(outcome.end, RunEnd::Stopped);
  EXPECT_EQ(env_.delays.size(), 1u);
  EXPECT_EQ(runner_->variables()[0], 0);
}

TEST_F(ScriptRunFaultsTest, ARunStartedFromTheEventsOfAnotherEndsBoth) {
  // The remote "Execute" can start a run between two instructions of a run under way.
  env_.alwaysPending = true;
  bool nested = false;
  env_.onEvents = [&] {
    if (nested) return;
    nested = true;
    // The inner run uses the same runner and variables: it sets V1 = 7, and its end asks the outer
    // run to stop after V0 = 1.
    const RunOutcome inner = run({"Print(\"inner\")", "V1 = 7"});
    EXPECT_EQ(inner.end, RunEnd::Finished);
  };
  const RunOutcome outer = run({"V0 = 1", "V0 = 2"});
  EXPECT_EQ(outer.end, RunEnd::Stopped);  // the inner run's end asks for a stop
  EXPECT_EQ(runner_->variables()[0], 1);
  EXPECT_EQ(runner_->variables()[1], 7);
  EXPECT_FALSE(flags_.running);
}

TEST_F(ScriptRunFaultsTest, StatementsTheExecutorDoesNotKnowAreRefused) {
  auto runner = std::make_unique<ScriptRunner>(flags_);
  MessageLog log;
  // An empty check registers the grammar, so the added pattern joins it. The compiler accepts
  // Beep, but the executor has no instruction for opcode 99, so the run is refused before V0 = 1
  // executes.
  runner->check(Lines{}, env_.catalogue, log);  // registers the grammar
  runner->compiler().addPattern("Beep", 99);
  const RunOutcome outcome = runner->run(Lines{"V0 = 1", "Beep"}, env_.catalogue, env_);
  EXPECT_EQ(outcome.checkResult, kSyntaxError);
  EXPECT_EQ(env_.log.messages(), (Lines{"Erreur de syntaxe ligne 2\nBeep"}));
  EXPECT_EQ(runner->variables()[0], 0);
}

}  // namespace
}  // namespace sorvan::script
