// The program driven by a controlling program, end to end: a copy of the real program started
// offscreen with a simulated module, commands sent with sorvanctl, with the C++ client and, for
// what a careful client never does, byte by byte.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SorvanRemote.h"
#include "program/SorvanProcess.h"

namespace {

using namespace std::chrono_literals;
using sorvan::client::SorvanRemote;
using sorvan::e2e::Clock;
using sorvan::e2e::DovoSim;
using sorvan::e2e::RawBlock;
using sorvan::e2e::SorvanProcess;
namespace fs = std::filesystem;

const std::string kCommand = "0E02010102010100001001100003030A2640";
const std::string kDoor =
    "T:Door!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!" + kCommand + "!5!";
const std::string kBeep = "S:Beep!1!Delayms 10\xB6!2!";

struct CtlRun {
  int exitCode = -1;
  std::string out;
};

std::string shellQuoted(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

void writeConfiguration(const fs::path& path, const std::vector<std::string>& records) {
  std::ofstream file(path, std::ios::binary);
  file << "[PORT]\r\nPortCom=COM1\r\n\r\n[LIST]\r\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    file << "Item" << i + 1 << "=" << records[i] << "\r\n";
  }
  file << "\r\n";
}

class RemoteControlTest : public ::testing::Test {
 protected:
  // The controlling program's side: the block and the event exist before the program starts.
  void startSorvan(const std::string& ports = "COM1=/nonexistent/sorvan-e2e-port") {
    remote = std::make_unique<SorvanRemote>(sorvan.baseName(), sorvan.eventName());
    sorvan.start(ports);
    // Until the program holds the block, another client (sorvanctl) would take it for one left
    // behind and make a new one.
    const auto deadline = Clock::now() + 20s;
    while (!remote->servedBySorvan() && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
  }
  // sorvanctl on this program's block and event; each reply on its line.
  CtlRun ctl(const std::vector<std::string>& args) {
    std::string command = std::string(SORVANCTL_PATH) + " --name " + sorvan.baseName() +
                          " --event " + sorvan.eventName() + " --timeout 20";
    for (const auto& a : args) command += " " + shellQuoted(a);
    CtlRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  std::string request(const std::string& command) {
    return remote->request(command, 20s).value_or("<no reply>");
  }
  fs::path configuration(const std::vector<std::string>& records) {
    const fs::path path = sorvan.folder() / "bench.cfg";
    writeConfiguration(path, records);
    return path;
  }
  // Sends Door until the module has received it: on a loaded machine the simulator may now
  // and then miss the version query's short answer window, which is not under test here.
  void sendDoorUntilReceived(const DovoSim& sim) {
    for (int attempt = 0; attempt < 3 && sim.loggedFrames().empty(); ++attempt) {
      const CtlRun r = ctl({"--wait", "20", "SendF>Door", "Ask"});
      ASSERT_EQ(r.exitCode, 0);
      ASSERT_EQ(r.out, "OK\nSent\n");
    }
  }

  SorvanProcess sorvan;
  std::unique_ptr<SorvanRemote> remote;
};

// The window hides half a second after the start, and only then are commands read; the first
// "Ask" finds no outcome at all and is answered at the read after.
TEST_F(RemoteControlTest, HiddenStartThenTheFirstAskAnswersNothing) {
  startSorvan();
  const CtlRun r = ctl({"Ask", "Ask"});
  const double seconds = std::chrono::duration<double>(Clock::now() - sorvan.startedAt()).count();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "(nothing)\n(nothing)\n");
  EXPECT_GE(seconds, 0.45);  // about half a second: a coarse timer may fire a little early
  EXPECT_EQ(ctl({"Show", "Hide", "Bogus", "close", "Ask>me"}).out,
            "OK\nOK\nERROR\nERROR\n(nothing)\n");
}

TEST_F(RemoteControlTest, LoadConfigurationComSendFAndExecute) {
  DovoSim sim;
  startSorvan("COM3=" + sim.device());  // the file chooses COM1, which has no module
  const fs::path file = configuration({kDoor, kBeep});
  CtlRun r = ctl({"LoadConfiguration>/nonexistent/bench.cfg", "LoadConfiguration>",
                  "LoadConfiguration>" + file.string(), "SendF>Nobody", "Execute>Nobody",
                  "SendF>door", "Com>7", "Com>01", "Com>0", "Com>3"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out,
            "(File not found)\n(File not found)\nOK\n(Frame not found)\n(Frame not found)\n"
            "(Frame not found)\n(Error port)\n(Error port)\n(Error port)\nOK\n");

  // A file that cannot be loaded is an error: answered "ERROR", reported, and the program
  // goes on.
  const fs::path broken = sorvan.folder() / "broken.cfg";
  std::ofstream(broken, std::ios::binary) << "[PORT]\r\nPortCom=COMA\r\n\r\n";
  EXPECT_EQ(ctl({"LoadConfiguration>" + broken.string(), "Ask"}).out, "ERROR\n(nothing)\n");
  EXPECT_NE(sorvan.errors().find("Sorvan: "), std::string::npos);

  sendDoorUntilReceived(sim);
  EXPECT_EQ(sim.loggedFrames(), std::vector<std::string>{kCommand});
  EXPECT_EQ(request("Ask"), "(nothing)");

  // The script run signals its end too; its outcome is "Executed", answered once.
  r = ctl({"--wait", "20", "Execute>Beep", "Ask", "Ask"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "OK\nExecuted\n(nothing)\n");
}

TEST_F(RemoteControlTest, SendPAnswersEachErrorThenTransmits) {
  DovoSim sim;
  startSorvan("COM1=" + sim.device());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"SendP>ABC", "(Syntax error)"},
      {"SendP>N8(12h),52.0,0.0", "(Syntax error)"},
      {"SendP>N8(12h),52.00,0.0,ASK", "(52.00 not in list)"},
      {"SendP>N8(12h),52.0,99.9,ASK", "(99.9 not in list)"},
      {"SendP>N8(12h),52.0,0.0,ask", "(Error Modulation)"},
      {"SendP>N8(12h),52.0,0.0,ASK,", "(Error Modulation)"},
      {"SendP>Q8(12h),52.0,0.0,ASK", "(Error)"},
  };
  for (const auto& [command, reply] : cases) EXPECT_EQ(request(command), reply) << command;
  // Nothing was transmitted, nothing recorded; the encoder's message went to stderr, since no
  // one could have answered a box.
  EXPECT_EQ(request("Ask"), "(nothing)");
  EXPECT_TRUE(sim.loggedFrames().empty());
  EXPECT_NE(sorvan.errors().find("Sorvan: "), std::string::npos) << sorvan.errors();

  for (int attempt = 0; attempt < 3 && sim.loggedFrames().empty(); ++attempt) {
    const CtlRun r = ctl({"--wait", "20",
                          "SendP>I16(0001h)I24(F11111h)I8(C0h)I8(99h)I8(4Bh)I8(13h)I8(F0h)"
                          "I8(00h)N2(3h),52.0,0.0,FSK",
                          "Ask", "Ask"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "OK\nSent\n(nothing)\n");
  }
  ASSERT_EQ(sim.loggedFrames().size(), 1u);
  EXPECT_EQ(sim.loggedFrames()[0].substr(0, 2), "0E");
}

// During a transmission only "Stop" is dispatched: another command waits in the block until
// the transmission has ended, and a "Stop" written over it replaces it (it is never answered).
TEST_F(RemoteControlTest, ACommandWaitsDuringATransmissionAndStopReplacesIt) {
  DovoSim sim({"--no-ack"});
  startSorvan("COM1=" + sim.device());
  ASSERT_EQ(request("LoadConfiguration>" + configuration({kDoor}).string()), "OK");
  RawBlock block(sorvan.blockName());
  ASSERT_TRUE(block.ok());
  const auto untilFrames = [&sim](std::size_t count) {
    const auto deadline = Clock::now() + 20s;
    while (sim.loggedFrames().size() < count && Clock::now() < deadline) {
      std::this_thread::sleep_for(5ms);
    }
    return sim.loggedFrames().size() >= count;
  };

  ASSERT_EQ(request("SendF>Door"), "OK");
  ASSERT_TRUE(untilFrames(1));  // the transmission waits for an answer that never comes
  block.write("Ask");
  std::this_thread::sleep_for(400ms);
  EXPECT_TRUE(block.waiting());
  const auto stopped = Clock::now();
  block.write("Stop");
  EXPECT_EQ(block.reply(5s), "OK");
  EXPECT_TRUE(remote->waitForCompletion(5s));
  EXPECT_LT(Clock::now() - stopped, 1s);
  EXPECT_EQ(request("Ask"), "Sent");

  // Without "Stop" the held command is answered once the transmission has given up.
  ASSERT_EQ(request("SendF>Door"), "OK");
  ASSERT_TRUE(untilFrames(2));
  const auto held = Clock::now();
  block.write("Ask");
  EXPECT_EQ(block.reply(20s), "Sent");
  EXPECT_GT(Clock::now() - held, 300ms);
  EXPECT_NE(sorvan.errors().find("Sorvan: No response from module"), std::string::npos)
      << sorvan.errors();
}

// While a script waits between its statements any command is served; "Stop" ends the run.
TEST_F(RemoteControlTest, StopEndsARunStartedByExecute) {
  startSorvan();
  const std::string forever =
      "S:Forever!1!Loop:\xB6"
      "Delayms(20)\xB6"
      "Goto Loop:\xB6!2!";
  ASSERT_EQ(request("LoadConfiguration>" + configuration({forever}).string()), "OK");
  ASSERT_EQ(request("Execute>Forever"), "OK");
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(remote->waitForCompletion(0ms));
  EXPECT_EQ(request("Ask"), "(nothing)");
  const auto stopped = Clock::now();
  EXPECT_EQ(request("Stop"), "OK");
  EXPECT_TRUE(remote->waitForCompletion(5s));
  EXPECT_LT(Clock::now() - stopped, 1s);
  EXPECT_EQ(request("Ask"), "Executed");
}

TEST_F(RemoteControlTest, CloseEndsWithExitCode1AndSavesNothing) {
  startSorvan();
  ASSERT_EQ(request("LoadConfiguration>" + configuration({kDoor}).string()), "OK");
  EXPECT_EQ(ctl({"close", "Close>now"}).out, "ERROR\nOK\n");
  EXPECT_EQ(sorvan.waitForExit(10s), 1);
  EXPECT_FALSE(fs::exists(sorvan.lastConfiguration()));
  EXPECT_FALSE(fs::exists(sorvan.besideProgram()));
}

// A run killed after a change leaves its catalogue for recovery; the next start, remote
// controlled, has nobody to answer the offer to restore it: nothing is asked, nothing
// restored, and the file is kept for a start with a user.
TEST_F(RemoteControlTest, ARecoveredCatalogueIsNotOfferedToNobody) {
  startSorvan();
  ASSERT_EQ(request("LoadConfiguration>" + configuration({kDoor}).string()), "OK");
  // The change reaches the recovery file a second or so later.
  const auto written = [this] {
    for (const auto& entry : fs::recursive_directory_iterator(sorvan.folder() / "state")) {
      if (entry.is_regular_file() && entry.path().filename().string().front() != '.') return true;
    }
    return false;
  };
  const auto deadline = Clock::now() + 20s;
  while (!written() && Clock::now() < deadline) std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(written());
  sorvan.kill();
  sorvan.start();
  EXPECT_EQ(request("Ask"), "(nothing)");
  EXPECT_EQ(request("SendF>Door"), "(Frame not found)");  // nothing restored unasked
  // The file waits for a start with a user, even past an orderly end.
  EXPECT_EQ(request("Close"), "OK");
  EXPECT_EQ(sorvan.waitForExit(10s), 1);
  EXPECT_TRUE(written());
}

// The same program file under another name serves the block of that name, without its
// extension; the event is the one it was given.
TEST(RemoteControlNames, TheBlockIsNamedAfterTheProgramFile) {
  const std::string base = "bench" + std::to_string(::getpid());
  SorvanProcess sorvan(base + ".app");
  ASSERT_EQ(sorvan.baseName(), base);
  SorvanRemote remote(base, sorvan.eventName());
  SorvanRemote wholeName(base + ".app", sorvan.eventName() + "x");
  sorvan.start();
  EXPECT_EQ(remote.request("Ask", 20s), "(nothing)");
  EXPECT_EQ(wholeName.request("Ask", 1s), std::nullopt);
  wholeName.unlinkNames();
}

// A block another user could write to, or that another user owns, leaves remote control off:
// one line on stderr says why, and commands get no answer.
TEST(RemoteControlRefusal, ABlockWithTheWrongOwnerOrModeIsRefused) {
  struct Case {
    mode_t mode;
    uid_t owner;
    std::string why;
  };
  std::vector<Case> cases = {{0660, ::geteuid(), "can be written by group or others (mode 0660)"},
                             {0602, ::geteuid(), "can be written by group or others (mode 0602)"}};
  if (::geteuid() == 0) cases.push_back({0600, 65534, "belongs to another user"});
  for (const Case& c : cases) {
    SorvanProcess sorvan;
    const int fd = ::shm_open(sorvan.blockName().c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 4096), 0);
    ASSERT_EQ(::fchmod(fd, c.mode), 0);
    ASSERT_EQ(::fchown(fd, c.owner, static_cast<gid_t>(-1)), 0);
    ::close(fd);
    sorvan.start();
    const std::string line =
        "Remote control is off: the shared block " + sorvan.blockName() + " " + c.why + "\n";
    const auto deadline = Clock::now() + 20s;
    while (sorvan.errors().find(line) == std::string::npos && Clock::now() < deadline) {
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_NE(sorvan.errors().find(line), std::string::npos) << sorvan.errors();
    RawBlock block(sorvan.blockName());
    block.write("Ask");
    EXPECT_EQ(block.reply(1500ms), std::nullopt);
    EXPECT_EQ(sorvan.waitForExit(0ms), std::nullopt);  // still running, window shown
  }
}

}  // namespace
