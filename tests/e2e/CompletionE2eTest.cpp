// The bash completion of sorvan-cli, run by bash as a shell runs it at a Tab, against the
// sorvan-cli built.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"

namespace sorvan::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;

const std::string kScript = std::string(SORVAN_SOURCE_DIR) + "/tools/completion/sorvan-cli.bash";
const std::string kCli = SORVAN_CLI_PATH;

// What the completion offers for the command line `words`, the last being the word at the cursor.
// "sorvan-cli" is found on PATH, as the one built.
std::vector<std::string> offers(const std::vector<std::string>& words) {
  std::vector<std::string> args{
      "-c",
      "source \"$0\" && COMP_WORDS=(\"$@\") && COMP_CWORD=$(($# - 1)) && _sorvan_cli; "
      "printf '%s\\n' \"${COMPREPLY[@]}\"",
      kScript};
  args.insert(args.end(), words.begin(), words.end());
  const std::string tools = std::filesystem::path(kCli).parent_path().string();
  const ProcessRun run = runProgram("/bin/bash", args, {{{"PATH", tools + ":/usr/bin:/bin"}}, ""});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> helpLines(const std::vector<std::string>& args) {
  std::vector<std::string> lines;
  std::istringstream in(runProgram(kCli, args).out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The commands "sorvan-cli --help" lists, in its order.
std::vector<std::string> helpCommands() {
  const std::regex synopsis("  sorvan-cli ([a-z-]+)( .*)?");
  std::vector<std::string> commands;
  for (const std::string& line : helpLines({"--help"})) {
    std::smatch match;
    if (!std::regex_match(line, match, synopsis)) continue;
    const std::string command = match[1].str();
    if (commands.empty() || commands.back() != command) commands.push_back(command);
  }
  return commands;
}

// The long options "sorvan-cli COMMAND --help" lists, in its order.
std::vector<std::string> helpOptions(const std::string& command) {
  const std::regex row("  (?:-[a-zA-Z], )?(--[a-z-]+).*");
  std::vector<std::string> options;
  bool inOptions = false;
  for (const std::string& line : helpLines({command, "--help"})) {
    if (!line.empty() && line.front() != ' ') inOptions = line == "Options:";  // a heading
    std::smatch match;
    if (inOptions && std::regex_match(line, match, row)) options.push_back(match[1].str());
  }
  return options;
}

// Whatever commands the program has, today's and those added later: the completion offers
// those its help lists, and for each the options its help lists.
TEST(CompletionE2eTest, CommandsAndOptionsAreThoseTheHelpLists) {
  std::vector<std::string> commands = helpCommands();
  EXPECT_THAT(commands, IsSupersetOf({"encode", "list", "convert", "send", "query", "check", "run",
                                      "version"}));
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    const std::vector<std::string> options = helpOptions(command);
    EXPECT_THAT(options, ::testing::Contains("--help"));
    EXPECT_THAT(offers({"sorvan-cli", command, "--"}), ElementsAreArray(options));
  }
  commands.insert(commands.end(), {"--help", "--version"});
  EXPECT_THAT(offers({"sorvan-cli", ""}), ElementsAreArray(commands));
}

TEST(CompletionE2eTest, OptionsAndTheirValues) {
  EXPECT_THAT(offers({"sorvan-cli", "encode", "--j"}), ElementsAre("--jitter", "--json"));
  EXPECT_THAT(offers({"sorvan-cli", "run", "--device", "/dev/null", "--j"}), ElementsAre("--json"));
  EXPECT_THAT(offers({"sorvan-cli", "send", "--port", ""}), SizeIs(12));
  EXPECT_THAT(offers({"sorvan-cli", "query", "--port", "=", "1"}),
              ElementsAre("1", "10", "11", "12"));
  EXPECT_THAT(offers({"sorvan-cli", "encode", "--bit", ""}), IsEmpty());
  EXPECT_THAT(offers({"sorvan-cli", "frobnicate", "--"}), IsEmpty());  // no such command
  EXPECT_THAT(offers({"/nonexistent/sorvan-cli", ""}), IsEmpty());
}

TEST(CompletionE2eTest, FrameNamesAfterSendComeFromTheConfigGiven) {
  const std::string config = scratchPath("names.cfg");
  const std::string marker = scratchPath("ran");
  std::ofstream(config, std::ios::binary)
      << "[LIST]\r\nItem1=T:Door!1!N1(1b)!2!!3!0!4!?!5!\r\nItem2=S:Doodle!1!x!2!\r\n"
      << "Item3=T:Gate two!1!N1(1b)!2!!3!0!4!?!5!\r\nItem4=T:D$(touch " << marker
      << ")!1!N1(1b)!2!!3!0!4!?!5!\r\n";
  EXPECT_THAT(offers({kCli, "send", "--port", "1", "--config", config, "G"}),
              ElementsAre("Gate\\ two"));
  EXPECT_THAT(offers({kCli, "send", "--config", "=", config, "--port", "1", "D"}),
              ElementsAre("Door", "D\\$\\(touch\\ " + marker + "\\)"));
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a name in the file was run as a command";
  EXPECT_THAT(offers({kCli, "send", "--port", "1", ""}), IsEmpty());  // no --config: no names
  unlink(config.c_str());
}

}  // namespace
}  // namespace sorvan::e2e
