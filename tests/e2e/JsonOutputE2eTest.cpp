// --json of encode, list and query: read back with a JSON parser, it holds what the text lines
// say, and its strings are valid UTF-8 whatever bytes the files hold.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"
#include "core/text/Cp1252.h"

namespace sorvan::e2e {
namespace {

using Json = nlohmann::ordered_json;

const std::string kCli = SORVAN_CLI_PATH;

std::vector<Json> jsonLines(const std::string& out) {
  std::vector<Json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

// The text output the "key: value" lines of an object make.
std::string fieldLines(const Json& object) {
  std::string text;
  for (const auto& [key, value] : object.items())
    text += key + ": " + value.get<std::string>() + "\n";
  return text;
}

struct BothWays {
  ProcessRun text, json;
  std::vector<Json> objects;  // the lines of the JSON run
};

// Runs a command as it is and with --json after its name.
BothWays bothWays(std::vector<std::string> args) {
  BothWays runs;
  runs.text = runProgram(kCli, args);
  args.insert(args.begin() + 1, "--json");
  runs.json = runProgram(kCli, args);
  runs.objects = jsonLines(runs.json.out);
  return runs;
}

void expectSameOutcome(const BothWays& runs) {
  EXPECT_EQ(runs.json.exitCode, runs.text.exitCode);
  EXPECT_EQ(runs.json.err, runs.text.err);
}

TEST(JsonOutputE2eTest, EncodeGivesTheFieldsOfItsLines) {
  const std::vector<std::vector<std::string>> cases = {
      {"encode", "--bit", "52.0", "--settle", "10.0", "--fsk", "--glitch", "9,6.0,1.0", "--name",
       "D\xC3\xB6r \xE2\x82\xAC \"q\" \\", "N12(A2h)"},
      {"encode", "R601(1b)"},                  // refused: only the used bits are printed
      {"encode", "--bit", "529.6", "N1(1b)"},  // refused before any line
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const BothWays runs = bothWays(args);
    expectSameOutcome(runs);
    ASSERT_LE(runs.objects.size(), 1u) << runs.json.out;
    EXPECT_EQ(runs.objects.empty() ? std::string() : fieldLines(runs.objects[0]), runs.text.out);
  }
}

TEST(JsonOutputE2eTest, ListGivesThePortThenOneObjectPerEntry) {
  const std::string config = scratchPath("json.cfg");
  std::ofstream(config, std::ios::binary)
      << "[PORT]\r\nPortCom=COM7\r\n[LIST]\r\nItem1=T:Door!1!N12(A2h)!2!!3!0!4!?!5!\r\n"
      << "Item2=S:Be\xE9p \x80 \"q\" \\!1!Delayms 100\xB6!2!\r\n";
  const BothWays runs = bothWays({"list", config});
  expectSameOutcome(runs);
  ASSERT_EQ(runs.objects.size(), 3u) << runs.json.out;
  std::string lines = "port: " + runs.objects[0].at("port").get<std::string>() + "\n";
  for (std::size_t i = 1; i < runs.objects.size(); ++i) {
    const Json& entry = runs.objects[i];
    lines += std::to_string(entry.at("position").get<int>()) + "\t" +
             entry.at("kind").get<std::string>() + "\t" + entry.at("name").get<std::string>() +
             "\n";
  }
  EXPECT_EQ(lines, runs.text.out);
  unlink(config.c_str());
}

TEST(JsonOutputE2eTest, NamesOfAnyBytesAreValidJsonStrings) {
  std::string bytes;
  for (int b = 0x01; b <= 0xFF; ++b) {
    if (b != '\r' && b != '\n' && b != '!') bytes += static_cast<char>(b);
  }
  const std::string config = scratchPath("bytes.cfg");
  std::ofstream(config, std::ios::binary)
      << "[LIST]\r\nItem1=T:" << bytes << "!1!N1(1b)!2!!3!0!4!?!5!\r\n";
  const ProcessRun run = runProgram(kCli, {"list", "--json", config});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> objects = jsonLines(run.out);  // throws on invalid UTF-8
  ASSERT_EQ(objects.size(), 2u) << run.out;
  EXPECT_EQ(objects[1].at("name"), text::cp1252ToUtf8(bytes));
  unlink(config.c_str());
}

TEST(JsonOutputE2eTest, FrameNamesListOnlyTheFrames) {
  const std::string config = scratchPath("names.cfg");
  std::ofstream(config, std::ios::binary)
      << "[LIST]\r\nItem1=T:Door!1!N12(A2h)!2!!3!0!4!?!5!\r\nItem2=S:Loop!1!x!2!\r\n"
      << "Item3=T:Gate two!1!N1(1b)!2!!3!0!4!?!5!\r\n";
  const ProcessRun run = runProgram(kCli, {"list", "--frame-names", config});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Door\nGate two\n");
  unlink(config.c_str());
}

TEST(JsonOutputE2eTest, QueryGivesTheAnswerAsResult) {
  for (const std::string simOption : {"", "--no-app", "--silent"}) {
    DovoSim sim(simOption.empty() ? std::vector<std::string>{} : std::vector{simOption});
    BothWays runs = bothWays({"query", "--device", sim.device()});
    // A loaded machine can hold a process past the module's answer time now and then.
    for (int retry = 0; retry < 2 && simOption != "--silent" &&
                        (runs.text.out == "No response\n" || runs.json.exitCode != 0);
         ++retry) {
      runs = bothWays({"query", "--device", sim.device()});
    }
    expectSameOutcome(runs);
    ASSERT_EQ(runs.objects.size(), 1u) << runs.json.out;
    EXPECT_EQ(runs.objects[0].at("result").get<std::string>() + "\n", runs.text.out);
  }
}

}  // namespace
}  // namespace sorvan::e2e
