// Typed options of the tools: a value outside what an option accepts is a usage error that
// names the option, the value and what is accepted; the values at the bounds are taken.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"

namespace sorvan::e2e {
namespace {

using ::testing::HasSubstr;

const std::string kCli = SORVAN_CLI_PATH;
const std::string kSim = DOVO_SIM_PATH;
const std::string kDoor = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!?!5!";

struct BadValue {
  std::string tool;
  std::vector<std::string> args;
  std::string option, value;  // what the message must name
};

TEST(OptionValuesE2eTest, ABadValueNamesOptionValueAndWhatIsAccepted) {
  const BadValue cases[] = {
      {kCli, {"encode", "--bit", "52.00", "N8(1b)"}, "--bit", "52.00"},
      {kCli, {"encode", "--bit", "680.9", "N8(1b)"}, "--bit", "680.9"},
      {kCli, {"encode", "--settle", "0.05", "N8(1b)"}, "--settle", "0.05"},
      {kCli, {"encode", "--bounce", "1.5", "N8(1b)"}, "--bounce", "1.5"},
      {kCli, {"encode", "--jitter", "100.0", "N8(1b)"}, "--jitter", "100.0"},
      {kCli, {"encode", "--glitch", "9,6.0", "N8(1b)"}, "--glitch", "9,6.0"},
      {kCli, {"encode", "--glitch", "600,6.0,1.0", "N8(1b)"}, "--glitch", "600"},
      {kCli, {"encode", "--glitch", "9,5.0,1.0", "N8(1b)"}, "--glitch", "5.0"},
      {kCli, {"encode", "--glitch", "9,6.0,154.6", "N8(1b)"}, "--glitch", "154.6"},
      {kCli, {"send", "--port", "13", "Door"}, "--port", "13"},
      {kCli, {"send", "--port", "COM1", "Door"}, "--port", "COM1"},
      {kCli, {"send", "--device", "", "Door"}, "--device", ""},
      {kCli, {"send", "--port", "1", "--repeat", "0", "Door"}, "--repeat", "0"},
      {kCli, {"send", "--port", "1", "--interval", "86400001", "Door"}, "--interval", "86400001"},
      {kCli, {"send", "--port", "1", "--interval", "-1", "Door"}, "--interval", "-1"},
      {kCli,
       {"send", "--port", "1", "--interval", "99999999999999999999", "Door"},
       "--interval",
       "99999999999999999999"},
      {kCli, {"query", "--port", "0"}, "--port", "0"},
      {kCli, {"run", "--port", "13", "--file", "loop.txt"}, "--port", "13"},
      {kCli, {"run", "--port", "1.5", "--file", "loop.txt"}, "--port", "1.5"},
      {kCli, {"run", "--device", "", "--file", "loop.txt"}, "--device", ""},
      {kSim, {"--boot", "256"}, "--boot", "256"},
      {kSim, {"--firmware", "3"}, "--firmware", "3"},
      {kSim, {"--firmware", "3.256"}, "--firmware", "3.256"},
      {kSim, {"--link", ""}, "--link", ""},
      {kSim, {"--log", ""}, "--log", ""},
  };
  for (const BadValue& c : cases) {
    SCOPED_TRACE(c.option + " " + c.value);
    const ProcessRun run = runProgram(c.tool, c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(c.option + ": \"" + c.value + "\" is not "));
    EXPECT_THAT(run.err, HasSubstr("; accepted: "));
    EXPECT_THAT(run.err, HasSubstr("\nusage: "));
  }
}

TEST(OptionValuesE2eTest, AMissingValueOrAClashIsAUsageErrorToo) {
  const std::vector<std::vector<std::string>> cases = {
      {"encode", "--bit"},
      {"send", "--port", "1", "--interval"},
      {"list", "--json", "--frame-names", "a.cfg"},
      {"convert", "in.cfg"},
      {"frobnicate"},
      {},
  };
  for (const auto& args : cases) {
    const ProcessRun run = runProgram(kCli, args);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args);
    EXPECT_THAT(run.err, HasSubstr("\nusage: sorvan-cli"));
  }
}

// Values at the edge of what is accepted reach the work, which then fails or succeeds on its
// own terms (status 1 for a port that cannot be opened), never as a usage error.
TEST(OptionValuesE2eTest, ValuesAtTheBoundsAreTaken) {
  const std::string missing = scratchPath("no-such-device");
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"encode", "--bit", "20.0", "--settle", "60.0", "--bounce", "99.4", "N8(1b)"}, 1},
      {{"encode", "--bit", "680.8", "--jitter", "99.0", "--glitch", "599,261.0,154.0", "N8(1b)"},
       1},
      {{"encode", "--bit", "0x14", "N8(1b)"}, 2},  // list items are written as the list shows them
      {{"query", "--port", "12"}, 1},
      {{"send", "--device", missing, "--interval", "86400000", "--record", kDoor}, 1},
      {{"send", "--device", missing, "--repeat", "0x10", "--record", kDoor}, 1},
  };
  for (const auto& [args, exitCode] : cases) {
    const ProcessRun run = runProgram(kCli, args, {{{"SORVAN_PORTS", "COM5=" + missing}}, ""});
    EXPECT_EQ(run.exitCode, exitCode) << testing::PrintToString(args) << "\n" << run.err;
  }
}

}  // namespace
}  // namespace sorvan::e2e
