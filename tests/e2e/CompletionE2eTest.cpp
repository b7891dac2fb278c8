// The bash completion of sorvan-cli, run by bash as a shell runs it at a Tab.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ModuleE2eSupport.h"
#include "ToolProcess.h"

namespace sorvan::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The completion script is taken from the source tree, not from an installed copy.
const std::string kScript = std::string(SORVAN_SOURCE_DIR) + "/tools/completion/sorvan-cli.bash";

// What the completion offers for the command line `words`, the last being the word at the cursor.
std::vector<std::string> offers(const std::vector<std::string>& words) {
  // With bash -c, $0 is the script path and "$@" holds the words. COMP_CWORD points at the last
  // word, as bash sets it at a Tab. printf prints one offer per line.
  std::vector<std::string> args{
      "-c",
      "source \"$0\" && COMP_WORDS=(\"$@\") && COMP_CWORD=$(($# - 1)) && _sorvan_cli; "
      "printf '%s\\n' \"${COMPREPLY[@]}\"",
      kScript};
  args.insert(args.end(), words.begin(), words.end());
  const ProcessRun run = runProgram("/bin/bash", args);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> lines;
  std::istringstream in(run.out);
  // With an empty COMPREPLY, printf still prints one empty line, so empty lines are dropped to
  // give an empty list.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST(CompletionE2eTest, CommandsOptionsAndPorts) {
  EXPECT_THAT(offers({"sorvan-cli", ""}), ElementsAre("encode", "export", "list", "convert", "send",
                                                      "query", "--help", "--version"));
  EXPECT_THAT(offers({"sorvan-cli", "encode", "--j"}), ElementsAre("--jitter", "--json"));
  EXPECT_THAT(offers({"sorvan-cli", "list", "--"}),
              ElementsAre("--json", "--frame-names", "--help"));
  // An empty word after --port offers all twelve ports.
  EXPECT_THAT(offers({"sorvan-cli", "send", "--port", ""}), SizeIs(12));
  // The separate "=" word is how bash splits "--port=1". The prefix "1" keeps 1, 10, 11 and 12.
  EXPECT_THAT(offers({"sorvan-cli", "query", "--port", "=", "1"}),
              ElementsAre("1", "10", "11", "12"));
  // --bit takes a number, so nothing is offered.
  EXPECT_THAT(offers({"sorvan-cli", "encode", "--bit", ""}), IsEmpty());
}

TEST(CompletionE2eTest, FrameNamesAfterSendComeFromTheConfigGiven) {
  const std::string config = scratchPath("names.cfg");
  const std::string marker = scratchPath("ran");
  // Item2 is an S record, so "Doodle" is not offered for "D". Only Item1 and Item4 are.
  std::ofstream(config, std::ios::binary)
      << "[LIST]\r\nItem1=T:Door!1!N1(1b)!2!!3!0!4!?!5!\r\nItem2=S:Doodle!1!x!2!\r\n"
      << "Item3=T:Gate two!1!N1(1b)!2!!3!0!4!?!5!\r\nItem4=T:D$(touch " << marker
      << ")!1!N1(1b)!2!!3!0!4!?!5!\r\n";
  const std::string cli = SORVAN_CLI_PATH;
  EXPECT_THAT(offers({cli, "send", "--port", "1", "--config", config, "G"}),
              ElementsAre("Gate\\ two"));
  EXPECT_THAT(offers({cli, "send", "--config", "=", config, "--port", "1", "D"}),
              ElementsAre("Door", "D\\$\\(touch\\ " + marker + "\\)"));
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a name in the file was run as a command";
  // Without --config there is no file to read names from.
  EXPECT_THAT(offers({cli, "send", "--port", "1", ""}), IsEmpty());  // no --config: no names
  EXPECT_THAT(offers({cli, "export", "--vcd", "g.vcd", "--config", config, "G"}),
              ElementsAre("Gate\\ two"));
  EXPECT_THAT(offers({cli, "export", "--vcd", "g.vcd", "G"}), IsEmpty());  // CONTENT is typed
  unlink(config.c_str());
}

}  // namespace
}  // namespace sorvan::e2e
