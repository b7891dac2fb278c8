// Help, version and usage errors of the tools, as a shell user meets them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"
#include "core/about/VersionText.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigFile.h"

namespace sorvan::e2e {
namespace {

using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kCli = SORVAN_CLI_PATH;
const std::string kSim = DOVO_SIM_PATH;
const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";

const std::vector<std::string> kLoop = {"Send(\"Door\")", "Print(\"sent\")"};

struct Command {
  std::string tool;
  std::vector<std::string> words;  // the command's words after the tool
  std::string path;                // as the help names it
};

const std::vector<Command> kCommands = {
    {kCli, {}, "sorvan-cli"},
    {kCli, {"encode"}, "sorvan-cli encode"},
    {kCli, {"export"}, "sorvan-cli export"},
    {kCli, {"list"}, "sorvan-cli list"},
    {kCli, {"convert"}, "sorvan-cli convert"},
    {kCli, {"send"}, "sorvan-cli send"},
    {kCli, {"query"}, "sorvan-cli query"},
    {kCli, {"ports"}, "sorvan-cli ports"},
    {kCli, {"check"}, "sorvan-cli check"},
    {kCli, {"run"}, "sorvan-cli run"},
    {kCli, {"version"}, "sorvan-cli version"},
    {kSim, {}, "dovo-sim"},
};

std::vector<std::string> with(std::vector<std::string> words, const std::string& last) {
  words.push_back(last);
  return words;
}

// The example line of a command's help.
std::string exampleOf(const std::string& help) {
  const std::string marker = "\nExample:\n  ";
  const auto at = help.find(marker);
  if (at == std::string::npos) return {};
  const auto start = at + marker.size();
  return help.substr(start, help.find('\n', start) - start);
}

TEST(ToolHelpE2eTest, HelpOfEveryToolAndCommandGoesToStdout) {
  for (const Command& c : kCommands) {
    for (const char* flag : {"--help", "-h"}) {
      SCOPED_TRACE(c.path + " " + flag);
      const ProcessRun run = runProgram(c.tool, with(c.words, flag));
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.err, "");
      EXPECT_THAT(run.out, HasSubstr("\nusage: " + c.path + " "));
      if (c.path != "sorvan-cli") {
        EXPECT_THAT(exampleOf(run.out), AnyOf(Eq(c.path), StartsWith(c.path + " ")));
      }
    }
  }
}

TEST(ToolHelpE2eTest, HelpComesFirstWhateverElseIsOnTheLine) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"send", "--port", "99", "--help"}, {"encode", "--help", "--bit"}, {"list", "-h"}}) {
    const ProcessRun run = runProgram(kCli, args);
    EXPECT_EQ(run.exitCode, 0) << args.back();
    EXPECT_THAT(run.out, HasSubstr("usage: sorvan-cli " + args.front()));
  }
}

// The examples of sorvan-cli's commands, run by a shell in a folder holding the files they name,
// with a simulated module as COM1.
TEST(ToolHelpE2eTest, TheExamplesOfTheCommandsWork) {
  const std::string folder = scratchPath("examples");
  std::filesystem::create_directory(folder);
  // convert's example writes bench.cfg anew from old-list.ini: both hold the frame and script.
  const std::vector<std::string> records{kDoor, catalogue::buildScriptRecord("Loop", kLoop)};
  std::ofstream(folder + "/bench.cfg", std::ios::binary)
      << catalogue::buildConfigFile("", 1, records);
  std::ofstream(folder + "/old-list.ini", std::ios::binary) << records[0] << "\r\n"
                                                            << records[1] << "\r\n";
  std::ofstream(folder + "/loop.txt", std::ios::binary) << kLoop[0] << "\r\n" << kLoop[1] << "\r\n";
  DovoSim sim({"--instant"});
  const std::string tools = std::filesystem::path(kCli).parent_path().string();
  const ProcessSetting setting{
      {{"PATH", tools + ":/usr/bin:/bin"}, {"SORVAN_PORTS", "COM1=" + sim.device()}}, folder};
  // version's example names the program, which the tools' build does not hold.
  for (const char* command :
       {"encode", "export", "list", "convert", "send", "query", "ports", "check", "run"}) {
    const std::string example = exampleOf(runProgram(kCli, {command, "--help"}).out);
    ProcessRun run = runProgram("/bin/sh", {"-c", example}, setting);
    // A loaded machine can hold a process past the module's answer time now and then.
    for (int retry = 0; retry < 2 && run.exitCode != 0 &&
                        (run.out + run.err).find("No response") != std::string::npos;
         ++retry) {
      run = runProgram("/bin/sh", {"-c", example}, setting);
    }
    EXPECT_EQ(run.exitCode, 0) << example << "\n" << run.err;
  }
  std::filesystem::remove_all(folder);
}

TEST(ToolHelpE2eTest, VersionIsTheProjectVersionAndTheBuildNumber) {
  // The version window's two lines: "1.5.0.<commits>" through the text rule, and the comment.
  const std::string shown = about::buildText(std::string(SORVAN_PROJECT_VERSION) + ".");
  const std::regex version("Version : " + std::regex_replace(shown, std::regex("\\."), "\\.") +
                           "[0-9]{1,3}\nComment : .*\n");
  for (const std::string& tool : {kCli, kSim, std::string(SORVANCTL_PATH)}) {
    const ProcessRun run = runProgram(tool, {"--version"});
    EXPECT_TRUE(std::regex_match(run.out, version)) << tool << ": " << run.out;
    EXPECT_EQ(run.exitCode, 0) << tool;
    EXPECT_EQ(run.err, "") << tool;
  }
}

TEST(ToolHelpE2eTest, ReadmeCommandListIsTheHelpText) {
  std::ifstream file(std::string(SORVAN_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  const std::string text = readme.str();
  const std::string opening = "`sorvan-cli --help` prints:\n\n```text\n";
  const auto start = text.find(opening);
  ASSERT_NE(start, std::string::npos) << "README has no section " << opening;
  const auto body = start + opening.size();
  const auto end = text.find("```\n", body);
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(text.substr(body, end - body), runProgram(kCli, {"--help"}).out)
      << "paste the output of sorvan-cli --help into the README";
}

}  // namespace
}  // namespace sorvan::e2e
