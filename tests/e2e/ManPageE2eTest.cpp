// The manual pages, written by hand, say what --help says: every command of sorvan-cli has
// its section, and every option a tool's help names is in its page.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ToolProcess.h"

namespace sorvan::e2e {
namespace {

// Reads the whole page from the source tree's docs/man folder; a missing file gives an empty
// string, which the first test rejects before searching it.
std::string manPage(const std::string& name) {
  std::ifstream in(std::string(SORVAN_SOURCE_DIR) + "/docs/man/" + name + ".1");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "--frame-names" as roff writes it: "\-\-frame\-names".
std::string inRoff(const std::string& option) {
  // Every hyphen becomes backslash-hyphen, so "--json" is searched in the page as "\-\-json".
  return std::regex_replace(option, std::regex("-"), "\\-");
}

std::set<std::string> optionsOf(const std::string& help) {
  std::set<std::string> options;
  // Takes only long options of at least two letters that start and end with a letter, so a bare
  // "--" or a trailing hyphen is never matched; the set keeps an option named several times in the
  // help only once.
  const std::regex option("--[a-z][a-z-]*[a-z]");
  for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
    options.insert(it->str());
  }
  return options;
}

void expectOptionsInPage(const std::string& tool, const std::vector<std::string>& words,
                         const std::string& page) {
  std::vector<std::string> args = words;
  args.push_back("--help");
  // The tool runs with the given words and then --help; here words holds at most one command name.
  const ProcessRun run = runProgram(tool, args);
  ASSERT_EQ(run.exitCode, 0);
  for (const std::string& option : optionsOf(run.out)) {
    EXPECT_NE(page.find(inRoff(option)), std::string::npos)
        << option << " of " << tool << " " << (words.empty() ? "" : words[0])
        << " is missing from its manual page";
  }
}

TEST(ManPageE2eTest, SorvanCliPageHasEveryCommandAndOption) {
  const std::string page = manPage("sorvan-cli");
  ASSERT_FALSE(page.empty());
  const std::string help = runProgram(SORVAN_CLI_PATH, {"--help"}).out;
  // Commands are read from help lines indented by two spaces that begin with "sorvan-cli " and a
  // lower-case word.
  const std::regex command("\n  sorvan-cli ([a-z]+)");
  std::set<std::string> commands;
  for (std::sregex_iterator it(help.begin(), help.end(), command), end; it != end; ++it) {
    commands.insert((*it)[1]);
  }
  // A floor on the count keeps the loop from passing emptily if the help layout changes and the
  // pattern finds nothing.
  EXPECT_GE(commands.size(), 9u);
  for (const std::string& name : commands) {
    SCOPED_TRACE(name);
    // A section is a .SS line whose quoted title begins with the command name.
    EXPECT_NE(page.find(".SS \"" + name), std::string::npos) << "no section for " << name;
    expectOptionsInPage(SORVAN_CLI_PATH, {name}, page);
  }
  // The options of the top-level help must be in the same page.
  expectOptionsInPage(SORVAN_CLI_PATH, {}, page);
}

TEST(ManPageE2eTest, ToolPagesHaveEveryOption) {
  expectOptionsInPage(DOVO_SIM_PATH, {}, manPage("dovo-sim"));
  expectOptionsInPage(SORVANCTL_PATH, {}, manPage("sorvanctl"));
}

TEST(ManPageE2eTest, EveryPageNamesItsProgram) {
  for (const char* name : {"sorvan", "sorvan-cli", "dovo-sim", "sorvanctl"}) {
    std::string title = name;
    for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // rfind from position 0 checks only a prefix: each page must begin with ".TH", the upper-cased
    // name and section 1.
    EXPECT_EQ(manPage(name).rfind(".TH " + title + " 1 ", 0), 0u) << name;
  }
}

}  // namespace
}  // namespace sorvan::e2e
