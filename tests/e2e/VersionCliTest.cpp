// The version texts as the tools print them.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "core/about/VersionText.h"
#include "core/text/Cp1252.h"
#include "platform/VersionFile.h"

namespace {

// Exit status of a command (-1 if it did not exit normally, or if popen failed) and its stdout.
struct ToolRun {
  int exitCode = -1;
  std::string out;
};

// Runs `command` with stderr discarded and collects its output.
ToolRun run(const std::string& command) {
  ToolRun result;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  // When popen fails, the result keeps exit code -1 and empty output.
  if (pipe == nullptr) return result;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Single quotes keep a path with spaces as one shell word.
std::string quoted(const std::string& path) {
  return "'" + path + "'";
}

}  // namespace

TEST(VersionCli, ToolsPrintTheirFilesTexts) {
  const std::string cli = quoted(SORVAN_CLI_PATH);
  // Version texts read from sorvan-cli's own file, formatted as a report and turned from
  // Windows-1252 into the UTF-8 the tools print.
  const std::string expected = sorvan::text::cp1252ToUtf8(
      sorvan::about::versionReport(sorvan::platform::readVersionTexts(SORVAN_CLI_PATH)));
  ASSERT_NE(expected.find("Build "), std::string::npos);
  // Every form, including dovo-sim, sorvanctl and `version` naming the dovo-sim file, must print
  // exactly sorvan-cli's report.
  for (const std::string& command :
       {cli + " version", cli + " --version", quoted(DOVO_SIM_PATH) + " --version",
        quoted(SORVANCTL_PATH) + " --version", cli + " version " + quoted(DOVO_SIM_PATH)}) {
    const ToolRun r = run(command);
    EXPECT_EQ(r.exitCode, 0) << command;
    EXPECT_EQ(r.out, expected) << command;
  }
}

TEST(VersionCli, UnreadableFileShowsDashesAndFails) {
  // A file that cannot be read shows dashes and exits with 1; two paths are a usage error with
  // status 2.
  const ToolRun missing = run(quoted(SORVAN_CLI_PATH) + " version /nonexistent/sorvan");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "Version : -\nComment : -\n");
  EXPECT_EQ(run(quoted(SORVAN_CLI_PATH) + " version a b").exitCode, 2);
}
