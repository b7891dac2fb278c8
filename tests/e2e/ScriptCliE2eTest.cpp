// sorvan-cli check and run: the report lines, the exit codes, frames sent through dovo-sim,
// a module that does not answer, a run without a port, and SIGINT as the Stop button.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "ModuleE2eSupport.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigFile.h"

namespace sorvan::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Lines = std::vector<std::string>;

const std::string kDoorCommand = "0E02010101030100000001000003020A20";
const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!" + kDoorCommand + "!5!";
const std::string kGateCommand = "0E020101020301000028012800030305A990";
const std::string kGate =
    "T:Gate!1!N4(0h) M8(C5h)!2!b0000j0000g000000000000!3!400!4!" + kGateCommand + "!5!";
// The script names V7 "Round", prints text made of single non-ASCII bytes, sends three frames and
// adds one to Round.
const Lines kTwoFrames = {"#define Round V7", "Send(\"Door\")",    "Print(\"d\xE9j\xE0\")",
                          "Send(\"Gate\")",   "Round = Round + 1", "Send(\"Door\")"};

// No "LastSorvan.cfg" is found: the configuration folder does not exist.
const std::vector<std::pair<std::string, std::string>> kNoLastConfig = {
    {"XDG_CONFIG_HOME", "/nonexistent/sorvan-e2e"}, {"HOME", "/nonexistent/sorvan-e2e"}};

// Binary mode writes CR LF and high bytes as given; each call gets a fresh scratch path, and the
// files are left in place.
std::string writeFile(const std::string& stem, const std::string& bytes) {
  const std::string path = scratchPath(stem);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The configuration holds the Door and Gate frames and the script "Two frames" built from
// kTwoFrames.
std::string configFile() {
  return writeFile("bench.cfg",
                   catalogue::buildConfigFile(
                       "", 1,
                       std::vector<std::string>{
                           kDoor, kGate, catalogue::buildScriptRecord("Two frames", kTwoFrames)}));
}

// rfind at position 0 tests only whether the line begins with prefix.
Lines linesStartingWith(const CliRun& run, const std::string& prefix) {
  Lines found;
  for (const std::string& line : run.outLines) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// A loaded machine can hold a process past the module's 50 ms answer time now and then; a
// connection refused for that alone is tried again, every other outcome stands.
CliRun runWithModule(const DovoSim& sim, const std::string& config) {
  const Lines args{"run", "--device", sim.device(), "--config", config, "--script", "Two frames"};
  CliRun run = runCli(args);
  // Retries at most twice, only on that exact stderr text of a refused connection; every other
  // outcome is returned as it came.
  for (int retry = 0; retry < 2 && run.err == "No response from Dovo module\n"; ++retry) {
    run = runCli(args);
  }
  return run;
}

TEST(ScriptCliE2eTest, CheckPrintsResultAndInstructionsAfterTheCheck) {
  const std::string config = configFile();
  // A sound check prints "result: 0" and then one instruction line per script line, six numbers
  // each, six lines here.
  const CliRun run = runCli({"check", "--config", config, "--script", "Two frames"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // A Send's first operand is the frame's catalogue position once checked.
  EXPECT_THAT(run.outLines, ElementsAre("result: 0", "instruction: 1 1 0 0 0 0",
                                        "instruction: 11 2 1 0 0 0", "instruction: 1 3 1 0 0 0",
                                        "instruction: 3 4 7 7 1 0", "instruction: 1 5 0 0 0 0"));
  EXPECT_EQ(run.err, "");
}

TEST(ScriptCliE2eTest, CheckRefusalsAndBadCommandLines) {
  const std::string config = configFile();
  const std::string bad = writeFile("bad.txt", "V1 = 1\r\nDelayms(10000001)\r\nSend(\"Nope\")\r\n");
  const CliRun refused = runCli({"check", "--config", config, "--file", bad});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.outLines,
              ElementsAre("result: 10",
                          "message: Syntax error line 2\\nThe value must in interval "
                          "[0..10000000]"));

  const std::string crlf = writeFile("crlf.txt", "V1 = 1\r\nLoop:\r\nGoto Loop:\r\n");
  // CR LF line ends are accepted; kNoLastConfig keeps any saved last configuration out of this
  // check.
  const CliRun sound = runCli({"check", "--file", crlf}, kNoLastConfig);
  EXPECT_EQ(sound.exitCode, 0) << sound.err;
  EXPECT_THAT(sound.outLines,
              ElementsAre("result: 0", "instruction: 2 0 1 1 0 0", "instruction: 12 2 1 0 0 0"));

  // A missing file or a frame named as the script fails with 1; --file with --script, no input, or
  // port 13 are usage errors with 2.
  EXPECT_EQ(runCli({"check", "--file", "/nonexistent/script.txt"}, kNoLastConfig).exitCode, 1);
  EXPECT_EQ(runCli({"check", "--config", config, "--script", "Door"}).exitCode, 1);  // a frame
  EXPECT_EQ(runCli({"check", "--file", crlf, "--script", "Two frames"}).exitCode, 2);
  EXPECT_EQ(runCli({"check"}).exitCode, 2);
  EXPECT_EQ(runCli({"run", "--file", crlf, "--port", "13"}).exitCode, 2);
}

TEST(ScriptCliE2eTest, RunSendsFramesThroughTheModuleAndReports) {
  DovoSim sim;
  const CliRun run = runWithModule(sim, configFile());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The three Sends reach the simulator in script order, each as its frame's command bytes.
  EXPECT_THAT(sim.loggedFrames(), ElementsAre(kDoorCommand, kGateCommand, kDoorCommand));
  // The printed text reaches the trace line in UTF-8.
  EXPECT_THAT(linesStartingWith(run, "trace: "), ElementsAre("trace: d\xC3\xA9j\xC3\xA0"));
  const Lines vars = linesStartingWith(run, "var: ");
  // After the run every variable from V0 to V255 is reported, with its defined name in parentheses
  // where there is one.
  ASSERT_EQ(vars.size(), 256u);
  EXPECT_EQ(vars[0], "var: V0 = 0");
  EXPECT_EQ(vars[7], "var: V7 (Round) = 1");
  EXPECT_EQ(vars[255], "var: V255 = 0");
  EXPECT_EQ(run.outLines.back(), "status: End of script");
  // Nothing else is printed: one trace line, 256 variable lines and the status line.
  EXPECT_EQ(run.outLines.size(), 1u + 256u + 1u);
}

// The first Send gets no acknowledgement: the run ends after it, a failed transmission.
TEST(ScriptCliE2eTest, AModuleThatDoesNotAnswerEndsTheRunWithExit1) {
  DovoSim sim({"--no-ack"});
  const CliRun run = runWithModule(sim, configFile());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("No response from module"));
  EXPECT_THAT(sim.loggedFrames(), ElementsAre(kDoorCommand));
  // The Print that follows the first Send never runs.
  EXPECT_TRUE(linesStartingWith(run, "trace: ").empty());
  // A failed run still ends its output with the status line.
  EXPECT_EQ(run.outLines.back(), "status: End of script");
}

TEST(ScriptCliE2eTest, WithoutAPortASendFailsAsWithoutConnection) {
  const std::string config = configFile();
  // Neither --device nor --port is given, so the Sends have no port to use.
  const CliRun run = runCli({"run", "--config", config, "--script", "Two frames"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "You must choose a port COM\n");
  EXPECT_EQ(run.outLines.back(), "status: End of script");
}

TEST(ScriptCliE2eTest, ARefusedCheckPrintsItsMessagesAndRunsNothing) {
  const std::string script = writeFile("refused.txt", "Print(\"no\")\nV256 = 1\n");
  const CliRun run = runCli({"run", "--file", script}, kNoLastConfig);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.outLines,
              ElementsAre("message: Syntax error line 2\\nThe value must in interval [0..255]"));
}

// SIGINT stops the run as the Stop button does, in a tight loop and in a long Delayms alike:
// the run ends before its next instruction, reports and exits 0.
TEST(ScriptCliE2eTest, SigintStopsTheRun) {
  // The first loop body never waits; the second waits a minute per pass, so stopping within two
  // seconds shows that a running Delayms is cut short.
  for (const std::string wait : {"V1 = V1 + 1", "Delayms(60000)"}) {
    const std::string script = writeFile(
        "endless.txt", "Print(\"started\")\nLoop:\n" + wait + "\nV2 = V2 + 1\nGoto Loop:\n");
    Clock::time_point interrupted;
    const CliRun run = runCli({"run", "--file", script}, kNoLastConfig, {},
                              [&](const std::string& line, pid_t pid) {
                                // The callback runs in runCli's reading loop: 200 ms after the
                                // first trace it records the time and sends SIGINT, once per run.
                                if (line != "trace: started") return;
                                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                interrupted = Clock::now();
                                kill(pid, SIGINT);
                              });
    EXPECT_EQ(run.exitCode, 0) << wait << ": " << run.err;
    // run.ended is taken after the process is reaped, so this bounds the time from the signal to
    // the exit.
    EXPECT_LT(secondsBetween(interrupted, run.ended), 2.0) << wait;
    ASSERT_FALSE(run.outLines.empty());
    EXPECT_EQ(run.outLines.back(), "status: End of script") << wait;
    EXPECT_EQ(linesStartingWith(run, "var: ").size(), 256u) << wait;
  }
}

}  // namespace
}  // namespace sorvan::e2e
