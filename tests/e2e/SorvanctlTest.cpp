// sorvanctl against the real block and channel: replies in order, Windows-1252 on the wire and
// UTF-8 on the terminal, the completion wait, time limits, usage errors and --start.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/NamedEvent.h"
#include "support/RemoteResponder.h"

namespace {

namespace fs = std::filesystem;
using sorvan::remote::DispatchResult;

// Outcome of one sorvanctl run: the exit status (-1 when the process did not end by exiting) and
// the bytes it wrote to stdout and stderr.
struct CtlRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Wraps an argument in single quotes for /bin/sh and turns each quote inside it into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

class SorvanctlTest : public ::testing::Test {
 protected:
  // The process id keeps the block and event names of test processes running side by side apart.
  const std::string base = "sorvantest-" + std::to_string(::getpid()) + "-ctl";
  const std::string blockName = "/" + base + "SM";
  const std::string event = base + "EM";

  // Removes the shared-memory block and the named semaphore behind the event, so no test leaves
  // them for a later run; the event gets the leading slash POSIX semaphore names take.
  void TearDown() override {
    ::shm_unlink(blockName.c_str());
    ::sem_unlink(("/" + event).c_str());
  }
  // Runs one shell command, reading stdout through the pipe while stderr goes to a file; ownNames
  // false leaves --name and --event out, for runs that pass their own or need none.
  CtlRun run(const std::vector<std::string>& args, bool ownNames = true) {
    const std::string errFile = ::testing::TempDir() + base + "-stderr.txt";
    std::string command = SORVANCTL_PATH;
    if (ownNames) command += " --name " + base + " --event " + event;
    for (const auto& a : args) command += " " + shellQuoted(a);
    command += " 2>" + shellQuoted(errFile);
    CtlRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    // pclose waits for the process to end, so the stderr file is complete when it is read below.
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    result.err = text.str();
    fs::remove(errFile);
    return result;
  }
  // Creates the block as sorvanctl does, then serves it the way Sorvan answers: "SendF" says
  // "OK" first and signals completion when its transmission has ended (never for "Slow").
  std::unique_ptr<sorvan::testing::RemoteResponder> serve() {
    // With --timeout 0 this run gets no reply, but the block it made stays for the responder to
    // open by blockName.
    run({"--timeout", "0", "Nobody"});
    auto sorvan = std::make_unique<sorvan::testing::RemoteResponder>(blockName);
    auto* channel = &sorvan->channel();
    // Ask gives "(nothing)", "Echo>Hi" gives "Hi" (the text after the 5-byte prefix), and any
    // other command that is not SendF> gives "ERROR"; SendF writes its OK on the channel itself
    // and returns no reply, then the 30 ms pause puts the completion signal after that OK.
    sorvan->serve([this, channel](const std::string& command) -> DispatchResult {
      if (command == "Ask") return {"(nothing)"};
      if (command.starts_with("Echo>")) return {command.substr(5)};
      if (!command.starts_with("SendF>")) return {"ERROR"};
      channel->writeReply("OK");
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      if (command != "SendF>Slow") sorvan::platform::NamedEvent("/" + event).signalCompletion();
      return {};
    });
    return sorvan;
  }
};

TEST_F(SorvanctlTest, PrintsEachReplyOnItsLine) {
  const auto sorvan = serve();
  // Three commands in one run; the Echo text holds non-ASCII UTF-8, which must come back byte for
  // byte after crossing the Windows-1252 channel.
  const CtlRun r = run({"Ask", "Echo>Caf\xC3\xA9 \xE2\x82\xAC", "Bogus"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "(nothing)\nCaf\xC3\xA9 \xE2\x82\xAC\nERROR\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(SorvanctlTest, WaitsForTheEndOfALongCommand) {
  const auto sorvan = serve();
  const CtlRun done = run({"--wait", "5", "SendF>Door", "Ask"});
  EXPECT_EQ(done.exitCode, 0) << done.err;
  EXPECT_EQ(done.out, "OK\n(nothing)\n");
  // Slow never signals completion, so after 0.2 s the run stops with status 1 and Ask is never
  // sent: only the OK shows.
  const CtlRun stuck = run({"--wait", "0.2", "SendF>Slow", "Ask"});
  EXPECT_EQ(stuck.exitCode, 1);
  EXPECT_EQ(stuck.out, "OK\n");
  EXPECT_EQ(stuck.err, "sorvanctl: \"SendF>Slow\" did not end within 0.2 s\n");
}

TEST_F(SorvanctlTest, AReplyThatDoesNotComeEndsWithStatus1) {
  // No responder is started, so the first command times out with status 1, nothing is printed, and
  // the message names the block.
  const CtlRun r = run({"--timeout", "0.2", "Ask", "Show"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "sorvanctl: no reply to \"Ask\" within 0.2 s: no Sorvan serves " + blockName +
                       " (start it after the block exists, or use --start)\n");
}

TEST_F(SorvanctlTest, UsageErrorsEndWithStatus2) {
  // Each entry is a command line that must be refused with status 2, nothing on stdout and a
  // message on stderr.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"--wait", "soon", "Ask"},
      {"--timeout", "-1", "Ask"},
      {"--start", "./sorvan", "Ask"},
      {"--start", "--", "Ask"},
      {"--colour", "Ask"},
      {std::string(1100, 'A')},
  };
  for (const auto& args : wrong) {
    const CtlRun r = run(args);
    EXPECT_EQ(r.exitCode, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
  const CtlRun help = run({"--help"}, false);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("Example session:"), std::string::npos);
}

// The program is started once the block exists, and the block is named after it.
TEST_F(SorvanctlTest, StartsTheProgramAfterCreatingItsBlock) {
  const fs::path folder = fs::temp_directory_path() / base;
  fs::create_directories(folder);
  const fs::path marker = folder / "started";
  const fs::path program = folder / (base + ".sh");
  // The script only touches the marker when the block exists under /dev/shm, where Linux shows
  // POSIX shared memory.
  std::ofstream(program) << "#!/bin/sh\ntest -e /dev/shm/" << base << "SM && touch " << marker
                         << "\n";
  fs::permissions(program, fs::perms::owner_all);
  const CtlRun r =
      run({"--start", program.string(), "--", "--timeout", "0.3", "--event", event, "Ask"}, false);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(base + ".sh ended with exit code 0"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(marker));

  // A Sorvan that serves the block already is used, not started again.
  fs::remove(marker);
  const auto sorvan = serve();
  // The responder already answers the block, so Ask is served and the script, with no marker
  // created, is not run.
  const CtlRun again = run({"--start", program.string(), "--", "Ask"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out, "(nothing)\n");
  EXPECT_FALSE(fs::exists(marker));
  fs::remove_all(folder);
}

}  // namespace
