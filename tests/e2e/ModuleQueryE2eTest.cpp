// sorvan-cli query against simulated modules on pseudo-terminals.

#include <gtest/gtest.h>
#include <termios.h>

#include <atomic>
#include <thread>

#include "ModuleE2eSupport.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::e2e {
namespace {

// Something on a pseudo-terminal that answers the boot query like a module and the version
// query with bytes no module sends.
class GarbledModule {
 public:
  // If the master cannot be opened, granted or unlocked, the constructor returns early: device()
  // stays empty, which the test asserts on, and no answering thread is started.
  GarbledModule() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    // The slave's path is what sorvan-cli is given as its device; this side talks through the
    // master.
    device_ = ptsname(master_);
    // Held open, so the line never hangs up between openers; raw, so nothing is echoed.
    slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios tio{};
    tcgetattr(slave_, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave_, TCSANOW, &tio);
    // The thread is started only after the terminal is set up; it reads and writes the master side
    // only.
    answering_ = std::thread([this] { answer(); });
  }
  ~GarbledModule() {
    // stop_ is atomic because answer() reads it on the other thread; the 10 ms poll in answer()
    // bounds how long join waits.
    stop_ = true;
    if (answering_.joinable()) answering_.join();
    close(slave_);
    close(master_);
  }
  const std::string& device() const { return device_; }

 private:
  void answer() {
    std::string heard;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      // A short poll timeout lets the loop recheck stop_ instead of blocking in read.
      if (poll(&p, 1, 10) <= 0) continue;
      char buffer[64];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      // heard grows with every byte read and is never cleared, so a query split across reads still
      // matches on its tail.
      if (n > 0) heard.append(buffer, static_cast<std::size_t>(n));
      // Both patterns are built with explicit lengths so their zero bytes are kept; a plain
      // literal would end the string at the first zero.
      if (heard.ends_with(std::string("\xF5\xB2\0\0\0\0\x58", 7))) {
        write(master_, "\x02", 1);
      } else if (heard.ends_with(std::string("\x07\0", 2))) {
        write(master_, "\x12\x34\x56", 3);
      }
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::string device_;
  std::atomic<bool> stop_ = false;
  std::thread answering_;
};

// A loaded machine can hold a process past the module's answer times now and then; a query
// that found nobody is tried again when a module is there, every other outcome stands.
CliRun query(std::vector<std::string> args, const std::string& expected,
             const std::vector<std::pair<std::string, std::string>>& env = {}) {
  args.insert(args.begin(), "query");
  CliRun run = runCli(args, env);
  // Retries at most twice, only when the output is exactly "No response" and that is not the
  // outcome under test, so the --silent case runs once and keeps its result.
  for (int retry = 0; retry < 2 && expected != "No response" && run.out() == "No response\n";
       ++retry) {
    run = runCli(args, env);
  }
  return run;
}

TEST(ModuleQueryE2eTest, ResultTexts) {
  struct Case {
    std::vector<std::string> simOptions;
    std::string text;
    int exitCode;
  };
  // Each case starts its own simulator with its options, so no state carries from one query to the
  // next.
  const Case cases[] = {
      {{}, "Boot v2 - Appli v3.1", 0},
      {{"--firmware", "3.0"}, "Boot v2 - Appli v3.0", 0},
      {{"--boot", "7", "--firmware", "2.9"}, "Boot v7 - Appli v2.9", 0},
      {{"--no-app"}, "Update Boot v2 - No Appli", 0},
      {{"--silent"}, "No response", 1},
  };
  for (const auto& c : cases) {
    DovoSim sim(c.simOptions);
    ASSERT_FALSE(sim.device().empty());
    const CliRun run = query({"--device", sim.device()}, c.text);
    EXPECT_EQ(run.out(), c.text + "\n") << run.err;
    EXPECT_EQ(run.exitCode, c.exitCode) << c.text;
  }
}

TEST(ModuleQueryE2eTest, AnAnswerThatIsNoVersionFails) {
  GarbledModule garbled;
  ASSERT_FALSE(garbled.device().empty());
  const CliRun run = query({"--device", garbled.device()}, "Update Boot KO");
  EXPECT_EQ(run.out(), "Update Boot KO\n") << run.err;
  EXPECT_EQ(run.exitCode, 1);
}

TEST(ModuleQueryE2eTest, PortThatCannotBeOpened) {
  DovoSim sim;
  // The test process itself opens the simulator's line as COM1 through its own port map and keeps
  // it open, so sorvan-cli's open of the same device is refused.
  platform::TermiosSerialLine holder([&] {
    platform::PortMap map;
    map.paths[1] = sim.device();
    return map;
  });
  ASSERT_TRUE(holder.openPort(1));
  const std::string missing = scratchPath("no-such-device");
  // A device held by another opener and a path that does not exist give the same text and exit 1.
  for (const std::string& device : {sim.device(), missing}) {
    // runCli is called directly, without the no-answer retry, since no query here reaches a
    // module.
    const CliRun run = runCli({"query", "--device", device});
    EXPECT_EQ(run.out(), "COM port error\n") << device;
    EXPECT_EQ(run.exitCode, 1) << device;
  }
}

TEST(ModuleQueryE2eTest, PortNumberGoesThroughThePortMap) {
  DovoSim sim;
  // SORVAN_PORTS maps COM5 to the simulator's device, so --port 5 reaches it and gets the default
  // version answer.
  const CliRun mapped =
      runCli({"query", "--port", "5"}, {{"SORVAN_PORTS", "COM5=" + sim.device()}});
  EXPECT_EQ(mapped.out(), "Boot v2 - Appli v3.1\n");
  EXPECT_EQ(mapped.exitCode, 0);
  // Port 6 has no entry in the same map: it is a port error with exit 1, not a usage error.
  const CliRun unmapped =
      runCli({"query", "--port", "6"}, {{"SORVAN_PORTS", "COM5=" + sim.device()}});
  EXPECT_EQ(unmapped.out(), "COM port error\n");
  EXPECT_EQ(unmapped.exitCode, 1);
}

TEST(ModuleQueryE2eTest, UsageErrors) {
  // Each line must be refused with exit 2 and "usage" on stderr: no port, port 13, a non-number, a
  // missing value, both --port and --device, and an extra word.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"query"},
                                             {"query", "--port", "13"},
                                             {"query", "--port", "x"},
                                             {"query", "--port"},
                                             {"query", "--port", "1", "--device", "/dev/null"},
                                             {"query", "--port", "1", "extra"}}) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.exitCode, 2) << args.size();
    EXPECT_NE(run.err.find("usage"), std::string::npos);
  }
}

}  // namespace
}  // namespace sorvan::e2e
