// --json of encode, list, query, check and run: read back with a JSON parser, it holds what the
// text lines say, and its strings are valid UTF-8 whatever bytes the files hold.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"
#include "core/catalogue/ConfigFile.h"
#include "core/text/Cp1252.h"

namespace sorvan::e2e {
namespace {

using Json = nlohmann::ordered_json;

const std::string kCli = SORVAN_CLI_PATH;

// Parses each stdout line as one JSON value; Json::parse throws on an empty line, bad syntax or
// invalid UTF-8, which fails the test.
std::vector<Json> jsonLines(const std::string& out) {
  std::vector<Json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
  return lines;
}

// The text output the "key: value" lines of an object make.
std::string fieldLines(const Json& object) {
  // ordered_json keeps keys in output order, so the lines follow the order the command wrote them;
  // get<std::string> throws if a value is not a string.
  std::string text;
  for (const auto& [key, value] : object.items())
    text += key + ": " + value.get<std::string>() + "\n";
  return text;
}

// The same command run once as plain text and once with --json.
struct BothWays {
  ProcessRun text, json;
  std::vector<Json> objects;  // the lines of the JSON run
};

// Runs a command as it is and with --json after its name.
BothWays bothWays(std::vector<std::string> args, const ProcessSetting& setting = {}) {
  // args is taken by value because --json is inserted after the subcommand: {"list", config}
  // becomes {"list", "--json", config}. args must not be empty.
  BothWays runs;
  runs.text = runProgram(kCli, args, setting);
  args.insert(args.begin() + 1, "--json");
  runs.json = runProgram(kCli, args, setting);
  runs.objects = jsonLines(runs.json.out);
  return runs;
}

// Both runs must end with the same exit code and write the same stderr; only stdout may differ.
void expectSameOutcome(const BothWays& runs) {
  EXPECT_EQ(runs.json.exitCode, runs.text.exitCode);
  EXPECT_EQ(runs.json.err, runs.text.err);
}

// A text line shows control characters escaped; a JSON string holds them as they are.
std::string escaped(const Json& utf8) {
  std::string out;
  // Newline and tab become \n and \t, other bytes below 0x20 and 0x7F become \xHH in uppercase hex
  // (ESC gives \x1B), and bytes from 0x80 up pass through, so UTF-8 sequences stay whole.
  for (const unsigned char c : utf8.get<std::string>()) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      // Eight bytes hold the five that "\xHH" and its terminator need.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string instructionLine(const Json& instruction) {
  // Numbers are written in decimal, so {"opcode":1,"line":1,"operands":[0,0,0,0]} gives
  // "instruction: 1 1 0 0 0 0".
  std::string line = "instruction: " + std::to_string(instruction.at("opcode").get<int>()) + " " +
                     std::to_string(instruction.at("line").get<int>());
  for (const Json& operand : instruction.at("operands")) {
    line += " " + std::to_string(operand.get<int>());
  }
  return line + "\n";
}

// The text lines of check's or run's report that JSON objects hold.
std::string reportLines(const std::vector<Json>& objects) {
  // Within each object the lines follow a fixed order: result, trace, messages, instructions,
  // variables, status. value() turns a missing array into an empty one, so that key adds no line.
  std::string text;
  for (const Json& object : objects) {
    if (object.contains("result")) {
      text += "result: " + std::to_string(object.at("result").get<int>()) + "\n";
    }
    if (object.contains("trace")) text += "trace: " + escaped(object.at("trace")) + "\n";
    for (const Json& message : object.value("messages", Json::array())) {
      text += "message: " + escaped(message) + "\n";
    }
    for (const Json& instruction : object.value("instructions", Json::array())) {
      text += instructionLine(instruction);
    }
    for (const Json& variable : object.value("variables", Json::array())) {
      const std::string name = variable.at("name").get<std::string>();
      // An empty name drops the parentheses: "var: V1 = 0" against "var: V7 (Round) = 2".
      text += "var: " + variable.at("variable").get<std::string>() +
              (name.empty() ? "" : " (" + name + ")") + " = " +
              std::to_string(variable.at("value").get<int>()) + "\n";
    }
    if (object.contains("status")) text += "status: " + escaped(object.at("status")) + "\n";
  }
  return text;
}

std::string writeFile(const std::string& stem, const std::string& bytes) {
  const std::string path = scratchPath(stem);
  // The temporary stream writes the bytes in binary and is closed at the end of the statement, so
  // the file is complete before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// No "LastSorvan.cfg" is found: the configuration folder does not exist.
const ProcessSetting kNoLastConfig = {
    {{"XDG_CONFIG_HOME", "/nonexistent/sorvan-e2e"}, {"HOME", "/nonexistent/sorvan-e2e"}}, ""};

const std::string kDoor = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!?!5!";

TEST(JsonOutputE2eTest, EncodeGivesTheFieldsOfItsLines) {
  // The first name holds UTF-8, quotes and a backslash, which JSON must escape. There is at most
  // one object, and with no object the text output must be empty too.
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
  // CRLF lines; the second entry's name has quotes, a backslash and non-ASCII bytes. The port
  // object comes first, then one object per entry, rebuilt as the text's tab-separated position,
  // kind and name.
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
  // CR, LF and '!' are left out because they end a line or a record field; every other byte from
  // 0x01 up goes into one name.
  for (int b = 0x01; b <= 0xFF; ++b) {
    if (b != '\r' && b != '\n' && b != '!') bytes += static_cast<char>(b);
  }
  const std::string config = scratchPath("bytes.cfg");
  std::ofstream(config, std::ios::binary)
      << "[LIST]\r\nItem1=T:" << bytes << "!1!N1(1b)!2!!3!0!4!?!5!\r\n";
  const ProcessRun run = runProgram(kCli, {"list", "--json", config});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> objects = jsonLines(run.out);  // throws on invalid UTF-8
  // The port object and the single entry; the entry's name must be the CP1252-to-UTF-8 form of the
  // raw bytes.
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
  // Only the T: entries are listed, one per line, and a name containing a space stays whole.
  EXPECT_EQ(run.out, "Door\nGate two\n");
  unlink(config.c_str());
}

TEST(JsonOutputE2eTest, QueryGivesTheAnswerAsResult) {
  for (const std::string simOption : {"", "--no-app", "--silent"}) {
    // std::vector{simOption} deduces a vector of strings holding the one option.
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
    // In every simulator mode, the JSON result plus a newline equals the text output.
    EXPECT_EQ(runs.objects[0].at("result").get<std::string>() + "\n", runs.text.out);
  }
}

TEST(JsonOutputE2eTest, CheckGivesOneObjectWithTheFieldsOfItsLines) {
  const std::string config =
      writeFile("check.cfg", catalogue::buildConfigFile("", 1, std::vector<std::string>{kDoor}));
  // The passing script uses a #define, a Send, a Print with non-ASCII bytes, a tab and an escape
  // sequence, and a loop; the refused one asks for a delay that is too long.
  const std::string passes =
      writeFile("passes.txt",
                "#define Round V7\r\nSend(\"Door\")\r\nPrint(\"d\xE9j\xE0\t\x1B[2J\")\r\n"
                "Loop:\r\nRound = Round + 1\r\nIf (Round < 3) Goto Loop:\r\n");
  const std::string refused = writeFile("refused.txt", "V1 = 1\r\nDelayms(10000001)\r\n");
  const std::vector<std::vector<std::string>> cases = {
      {"check", "--config", config, "--file", passes},
      {"check", "--config", config, "--file", refused},                    // a message of two lines
      {"check", "--config", config, "--file", "/nonexistent/script.txt"},  // nothing printed
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.back());
    const BothWays runs = bothWays(args);
    expectSameOutcome(runs);
    ASSERT_LE(runs.objects.size(), 1u) << runs.json.out;
    EXPECT_EQ(reportLines(runs.objects), runs.text.out);
  }
  const Json report = bothWays(cases[0]).objects.at(0);
  EXPECT_EQ(report.at("messages"), Json::array());
  EXPECT_EQ(report.at("instructions").at(0),
            Json::parse(R"({"opcode": 1, "line": 1, "operands": [0, 0, 0, 0]})"));
  for (const char* path : {config.c_str(), passes.c_str(), refused.c_str()}) unlink(path);
}

// Without a port the Send fails as without connection: the run ends there with status 1.
TEST(JsonOutputE2eTest, RunGivesEachTraceThenTheVariablesAndStatus) {
  const std::string config =
      writeFile("run.cfg", catalogue::buildConfigFile("", 1, std::vector<std::string>{kDoor}));
  // Two Prints make traces, the Send fails and stops the run, so "never" is never printed.
  const std::string sends = writeFile("sends.txt",
                                      "#define Round V7\nRound = Round + 2\nPrint(\"d\xE9j\xE0\")\n"
                                      "Print(\"\x1B[2J\")\nSend(\"Door\")\nPrint(\"never\")\n");
  const std::string refused = writeFile("refused.txt", "Print(\"no\")\nV256 = 1\n");
  const std::vector<std::pair<std::vector<std::string>, int>> cases = {
      {{"run", "--config", config, "--file", sends}, 1},
      {{"run", "--config", config, "--file", refused}, 1},
  };
  for (const auto& [args, exitCode] : cases) {
    SCOPED_TRACE(args.back());
    const BothWays runs = bothWays(args, kNoLastConfig);
    expectSameOutcome(runs);
    EXPECT_EQ(runs.json.exitCode, exitCode);
    ASSERT_FALSE(runs.objects.empty());
    // Every object except the last must be a trace; the last holds the variables and the status.
    for (std::size_t i = 0; i + 1 < runs.objects.size(); ++i) {
      EXPECT_TRUE(runs.objects[i].contains("trace")) << runs.objects[i];
    }
    EXPECT_EQ(reportLines(runs.objects), runs.text.out);
  }
  const std::vector<Json> objects = bothWays(cases[0].first, kNoLastConfig).objects;
  // Two traces and the report. The script's bytes arrive as UTF-8, the report lists all 256
  // variables, and V7 is named Round and holds 0 + 2 = 2.
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0].at("trace"), "d\xC3\xA9j\xC3\xA0");
  EXPECT_EQ(objects[2].at("variables").size(), 256u);
  EXPECT_EQ(objects[2].at("variables").at(7),
            Json::parse(R"({"variable": "V7", "name": "Round", "value": 2})"));
  // The status still reads End of script, although the exit code is 1.
  EXPECT_EQ(objects[2].at("status"), "End of script");
  for (const char* path : {config.c_str(), sends.c_str(), refused.c_str()}) unlink(path);
}

// A trace reaches the reader while the run goes on: SIGINT, sent once it came, ends a wait of a
// minute, and the run still reports.
TEST(JsonOutputE2eTest, RunTracesArriveAsTheyHappen) {
  const std::string script =
      writeFile("waits.txt", "Print(\"started\")\nDelayms(60000)\nPrint(\"after\")\n");
  const CliRun run = runCli({"run", "--json", "--file", script}, kNoLastConfig.env, {},
                            [](const std::string& line, pid_t pid) {
                              // SIGINT goes to the child only after the started trace has been
                              // read, which proves the trace came out before the 60 000 ms delay
                              // ended.
                              if (line == R"({"trace":"started"})") kill(pid, SIGINT);
                            });
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Under 30 s shows that the one-minute delay was cut short.
  EXPECT_LT(run.seconds(), 30.0);
  // The started trace and the final report: "after" is never printed.
  ASSERT_EQ(run.outLines.size(), 2u);
  EXPECT_EQ(Json::parse(run.outLines[1]).at("status"), "End of script");
  unlink(script.c_str());
}

}  // namespace
}  // namespace sorvan::e2e
