/*
 * Runs the dovo-sim program as a child process and tests it over the pseudo-terminal port whose
 * path it prints as its first line. Simulator forks and executes it, collects that line, sends
 * stderr to a temporary file, and stops it with SIGTERM. The DovoSim fixture starts one simulator,
 * opens its port through TermiosSerialLine, and uses ask to send a command and collect the answer
 * bytes with their timing. The port must be closed before another simulator is started on the same
 * line, and stderr must be read before stop removes its file.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/TermiosSerialLine.h"

namespace sorvan {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::string tempPath(const std::string& what) {
  // The process id in the name keeps test binaries that run at the same time from sharing files.
  return "/tmp/sorvan-dovosim-" + what + "-" + std::to_string(getpid());
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One dovo-sim process: started with its arguments, its first line read, stopped by SIGTERM.
class Simulator {
 public:
  // If the pipe fails, pid_ stays -1 and path_ stays empty, which start and the option test both
  // detect.
  explicit Simulator(std::vector<std::string> args) : errPath_(tempPath("stderr")) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      // The child's stderr goes to a file, so messages can be read while the simulator keeps
      // running.
      const int err = open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(err, 2);
      std::vector<char*> argv{const_cast<char*>(DOVO_SIM_PATH)};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(DOVO_SIM_PATH, argv.data());
      // This point is reached only when execv fails. _exit leaves without running the parent's
      // exit handlers in the child.
      _exit(127);
    }
    // Closing the write end here lets firstLine see end of file when the child exits without
    // printing a line.
    close(out[1]);
    path_ = firstLine(out[0]);
    close(out[0]);
  }
  ~Simulator() { stop(); }

  const std::string& path() const { return path_; }
  std::string errors() const { return fileText(errPath_); }
  // Ends the simulator; its exit status, or -1.
  int stop() {
    // Repeated calls return the saved status, so an explicit stop followed by the destructor
    // signals and waits only once.
    if (pid_ <= 0) return status_;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // A child that ends through its own exit gives its status, for example 2 after a usage error.
    // One killed by the signal gives -1.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The stderr file goes away here, so errors() returns nothing afterwards.
    unlink(errPath_.c_str());
    return status_;
  }

 private:
  static std::string firstLine(int fd) {
    std::string line;
    char c;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 5000) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  pid_t pid_ = -1;
  int status_ = -1;
  std::string path_;
  std::string errPath_;
};

// What came back within `limit` (stops early once `count` bytes came), and when the last came.
struct Answer {
  Bytes bytes;
  // The time is measured from the caller's start, and it stays zero when no byte arrived.
  Clock::duration lastAfter{};
};

Answer collect(platform::TermiosSerialLine& line, std::size_t count, milliseconds limit,
               Clock::time_point start = Clock::now()) {
  Answer answer;
  const auto deadline = start + limit;
  while (answer.bytes.size() < count && Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    pollfd p{line.readDescriptor(), POLLIN, 0};
    // The duration cast rounds down, so 0.6 ms left becomes 0. The +1 keeps poll waiting instead
    // of spinning.
    poll(&p, 1, static_cast<int>(left.count()) + 1);
    // The loop drains every byte available, so the answer can hold more than count bytes.
    for (int b; (b = line.readByte()) >= 0;) {
      answer.bytes.push_back(static_cast<std::uint8_t>(b));
      answer.lastAfter = Clock::now() - start;
    }
  }
  return answer;
}

Bytes fromHex(const std::string& hex) {
  Bytes bytes;
  // Digits are read in fixed pairs and a trailing odd digit is ignored. Constants with blanks must
  // go through withoutBlanks first. kShortFrame has 34 digits, giving 17 bytes.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

const Bytes kVersionQuery{0x07, 0x00};
// Answered by one byte that follows --boot, for example 0x07 after "--boot 7", and 0x02 when no
// value is given.
const Bytes kBootQuery{0xF5, 0xB2, 0x00, 0x00, 0x00, 0x00, 0x58};
// 12 bits of 20 us, no settle time: about 0.24 ms on air.
const std::string kShortFrame = "0E02010101030100000001000003020A20";
// 12 bits of 52 us after a settle time of 10 ms, with a glitch: 10.624 ms on air.
const std::string kSettleFrame = "0E0D281101030101010001200003020A20";
// 200 bits of 500 us (bit period 2500 x 200 ns, rebuilt from tail 240 + mask 3, after 240,
// during 1), no settle time: 100 ms on air.
const std::string kLongFrame = "0E02010118070100 00F001F00003 19" + std::string(50, 'A');
// 100 bits of 420 us, nearly half of it bounce allowance (period 2100 x 200 ns, rebuilt from
// tail 3 + mask 7, bounce 6 x 164, after 200, during 1): 42 ms on air.
const std::string kBounceFrame = "0E1201010C03A50000C801030007 0D" + std::string(26, '3');

std::string withoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

class DovoSim : public ::testing::Test {
 protected:
  // Starts a simulator and opens its port.
  void start(std::vector<std::string> args) {
    sim_ = std::make_unique<Simulator>(std::move(args));
    ASSERT_FALSE(sim_->path().empty()) << "dovo-sim printed no port";
    // A failed assertion in this helper returns only from start, so the test goes on and fails on
    // its next ask.
    ASSERT_TRUE(line_.openDevice(sim_->path())) << sim_->path();
  }
  Answer ask(const Bytes& command, std::size_t count, milliseconds limit = milliseconds(300)) {
    // The clock starts before the send, so lastAfter also covers the time to write the command.
    const auto start = Clock::now();
    line_.sendBlock(command.data(), command.size());
    return collect(line_, count, limit, start);
  }

  std::unique_ptr<Simulator> sim_;
  // The port map supplied is empty, so ports are opened by their device paths.
  platform::TermiosSerialLine line_{[] { return platform::PortMap{}; }};
};

TEST_F(DovoSim, AnswersTheQueriesWithItsVersions) {
  struct Case {
    std::vector<std::string> args;
    Bytes boot, version;
  };
  const Case cases[] = {
      {{}, {0x02}, {0xF8, 0x03, 0x01}},
      {{"--boot", "7", "--firmware", "2.9"}, {0x07}, {0xF8, 0x02, 0x09}},
      {{"--firmware", "3.0"}, {0x02}, {0xF8, 0x03, 0x00}},
      {{"--no-app", "--boot", "0x11"}, {0x11}, {0xC0, 0xDE, 0xDD, 0x87}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // Releases the previous simulator's port before sim_ is replaced, which stops the old process.
    // On the first pass nothing is open.
    line_.closePort();
    start(c.args);
    EXPECT_EQ(ask(kBootQuery, 1).bytes, c.boot);
    // A simulator without its application answers the version query with four bytes, so the count
    // comes from each case.
    EXPECT_EQ(ask(kVersionQuery, c.version.size()).bytes, c.version);
  }
}

TEST_F(DovoSim, QueriesSentByteByByteAreAnsweredToo) {
  start({});
  // The simulator must assemble commands that arrive split over many reads. The 1 + 3 answer bytes
  // of both queries are awaited together.
  for (std::uint8_t b : kBootQuery) line_.writeByte(b);
  line_.writeByte(0x07);
  line_.writeByte(0x00);
  EXPECT_EQ(collect(line_, 4, milliseconds(300)).bytes, (Bytes{0x02, 0xF8, 0x03, 0x01}));
}

TEST_F(DovoSim, AnswersArePacedLikeA115200BaudLine) {
  start({});
  // Two bytes in and three out take at least 5 x 86.8 us on the wire.
  const Answer answer = ask(kVersionQuery, 3);
  ASSERT_EQ(answer.bytes.size(), 3u);
  // One byte is 10 bits on the wire, so at 115200 baud it takes 86.8 us.
  EXPECT_GE(answer.lastAfter, std::chrono::microseconds(434));
}

TEST_F(DovoSim, SilentAnswersNothingAtAll) {
  start({"--silent"});
  EXPECT_TRUE(ask(kBootQuery, 1, milliseconds(150)).bytes.empty());
  EXPECT_TRUE(ask(kVersionQuery, 1, milliseconds(150)).bytes.empty());
  EXPECT_TRUE(ask(fromHex(kShortFrame), 1, milliseconds(150)).bytes.empty());
}

TEST_F(DovoSim, AcknowledgesAFrameAfterItsTimeOnAir) {
  struct Case {
    std::string command;
    std::chrono::microseconds onAir;
  };
  const Case cases[] = {
      {kSettleFrame, std::chrono::microseconds(10624)},
      {withoutBlanks(kLongFrame), milliseconds(100)},
      {withoutBlanks(kBounceFrame), milliseconds(42)},
  };
  start({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const Bytes command = fromHex(c.command);
    const Answer answer = ask(command, 1, milliseconds(1200));
    EXPECT_EQ(answer.bytes, Bytes{0xF1});
    // Not before the command crossed the wire and the frame went out; not much later either.
    const auto wire = std::chrono::microseconds(87 * (command.size() + 1));
    EXPECT_GE(answer.lastAfter, c.onAir + wire);
    EXPECT_LT(answer.lastAfter, c.onAir + wire + milliseconds(80));
  }
}

TEST_F(DovoSim, InstantAcknowledgesAtOnceAndNoAckNever) {
  start({"--instant"});
  const Answer instant = ask(fromHex(withoutBlanks(kLongFrame)), 1, milliseconds(1000));
  EXPECT_EQ(instant.bytes, Bytes{0xF1});
  // The 100 ms frame is acknowledged long before its time on air.
  EXPECT_LT(instant.lastAfter, milliseconds(50));

  line_.closePort();
  start({"--no-ack"});
  EXPECT_TRUE(ask(fromHex(kShortFrame), 1, milliseconds(200)).bytes.empty());
  EXPECT_EQ(ask(kVersionQuery, 3).bytes, (Bytes{0xF8, 0x03, 0x01}));  // still answers queries
}

TEST_F(DovoSim, WithoutItsApplicationAModuleAcknowledgesNoFrame) {
  start({"--no-app", "--instant"});
  EXPECT_TRUE(ask(fromHex(kShortFrame), 1, milliseconds(200)).bytes.empty());
  EXPECT_EQ(ask(kBootQuery, 1).bytes, Bytes{0x02});
}

TEST_F(DovoSim, LogsEachFrameCommandAsOneHexLine) {
  const std::string log = tempPath("log");
  // The log is appended to, not overwritten.
  std::ofstream(log) << "earlier line\n";
  start({"--log", log, "--instant"});
  ask(fromHex(kShortFrame), 1);
  ask(kVersionQuery, 3);
  ask(fromHex(kSettleFrame), 1);
  // The version query is not logged. Each frame command is logged in upper-case hex without
  // blanks.
  EXPECT_EQ(fileText(log), "earlier line\n" + kShortFrame + "\n" + kSettleFrame + "\n");
  unlink(log.c_str());
}

TEST_F(DovoSim, AMalformedCommandIsReportedNotAcknowledgedAndReadingResumes) {
  const std::string log = tempPath("badlog");
  start({"--log", log, "--instant"});
  // The last bit lies in byte 5 but the command carries 2 data bytes.
  EXPECT_TRUE(
      ask(fromHex("0E02010105030100000001000003020A20"), 1, milliseconds(200)).bytes.empty());
  EXPECT_EQ(ask(fromHex(kShortFrame), 1).bytes, Bytes{0xF1});
  // A header whose data never comes is given up once the line falls quiet.
  EXPECT_TRUE(ask(fromHex("0E0201010103010000000100000302"), 1, milliseconds(250)).bytes.empty());
  EXPECT_EQ(ask(kVersionQuery, 3).bytes, (Bytes{0xF8, 0x03, 0x01}));
  // Stray bytes before a command do not hide it.
  EXPECT_EQ(ask(fromHex("55AA07" + kShortFrame), 1).bytes, Bytes{0xF1});
  // The malformed and unfinished commands are not logged, and the stray bytes are dropped from the
  // third line.
  EXPECT_EQ(fileText(log), kShortFrame + "\n" + kShortFrame + "\n");
  line_.closePort();
  // The simulator is stopped before its log is removed.
  sim_->stop();
  unlink(log.c_str());
}

TEST_F(DovoSim, ComplaintsGoToStandardError) {
  start({"--instant"});
  ask(fromHex("0E02010105030100000001000003020A20"), 1, milliseconds(250));
  // Read before stop, which deletes the stderr file.
  const std::string errors = sim_->errors();
  EXPECT_NE(errors.find("malformed frame command"), std::string::npos) << errors;
  EXPECT_NE(errors.find("0E02010105030100000001000003020A20"), std::string::npos) << errors;
}

TEST_F(DovoSim, LinkNamesThePortWhileItRuns) {
  const std::string link = tempPath("link");
  // A link already exists before the start, to check that the simulator replaces it.
  symlink("/dev/null", link.c_str());  // a stale link of an earlier run is replaced
  sim_ = std::make_unique<Simulator>(std::vector<std::string>{"--link", link});
  char target[256] = {};
  // readlink writes no terminating NUL, so the buffer starts zeroed and one byte is kept free.
  ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
  EXPECT_EQ(std::string(target), sim_->path());
  ASSERT_TRUE(line_.openDevice(link));
  EXPECT_EQ(ask(kVersionQuery, 3).bytes, (Bytes{0xF8, 0x03, 0x01}));
  line_.closePort();
  EXPECT_EQ(sim_->stop(), 0);
  struct stat st {};
  // After a clean exit with status 0, the link is gone.
  EXPECT_NE(lstat(link.c_str(), &st), 0);
}

TEST_F(DovoSim, AReopenedPortStartsClean) {
  start({});
  line_.writeByte(0x07);
  line_.writeByte(0x00);
  std::this_thread::sleep_for(milliseconds(20));  // the answer waits unread
  line_.closePort();
  ASSERT_TRUE(line_.openDevice(sim_->path()));
  // An answer left unread is not delivered after reopening, so -1 shows that nothing is pending.
  EXPECT_EQ(line_.readByte(), -1);
  EXPECT_EQ(ask(kBootQuery, 1).bytes, Bytes{0x02});
}

TEST_F(DovoSim, TwoModulesRunSideBySide) {
  // Both objects are stopped by their destructors at the end of the test.
  Simulator a({"--boot", "3"});
  Simulator b({"--no-app"});
  ASSERT_NE(a.path(), b.path());
  platform::TermiosSerialLine other{[] { return platform::PortMap{}; }};
  ASSERT_TRUE(line_.openDevice(a.path()));
  ASSERT_TRUE(other.openDevice(b.path()));
  line_.sendBlock(kBootQuery.data(), kBootQuery.size());
  other.sendBlock(kVersionQuery.data(), kVersionQuery.size());
  EXPECT_EQ(collect(line_, 1, milliseconds(300)).bytes, Bytes{0x03});
  EXPECT_EQ(collect(other, 4, milliseconds(300)).bytes, (Bytes{0xC0, 0xDE, 0xDD, 0x87}));
}

TEST_F(DovoSim, AModuleThatEndsLeavesTheLineQuietNotHung) {
  start({});
  EXPECT_EQ(sim_->stop(), 0);
  const auto t0 = Clock::now();
  // The 17 bytes are the whole of kShortFrame. The temporary vector lives until the end of the
  // statement.
  line_.sendBlock(fromHex(kShortFrame).data(), 17);
  EXPECT_TRUE(collect(line_, 1, milliseconds(100)).bytes.empty());
  EXPECT_TRUE(line_.deviceLost());
  // The failure has to show up well within one second.
  EXPECT_LT(Clock::now() - t0, milliseconds(1000));
}

// The exclusive mark of the port as seen from a fresh descriptor (root may always open).
bool markedExclusive(const std::string& path) {
  // If the open fails, the ioctl fails too and exclusive stays 0, giving false.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  int exclusive = 0;
  ioctl(fd, TIOCGEXCL, &exclusive);
  close(fd);
  return exclusive != 0;
}

TEST_F(DovoSim, APortLeftExclusiveByAVanishedClientIsFreedAgain) {
  start({});
  std::this_thread::sleep_for(milliseconds(1200));  // the simulator has looked at least once
  // The test's own open of the port sets the mark, and closing it clears the mark.
  EXPECT_TRUE(markedExclusive(sim_->path())) << "a client holding the port keeps its mark";
  line_.closePort();
  EXPECT_FALSE(markedExclusive(sim_->path()));

  if (fork() == 0) {
    platform::TermiosSerialLine crashing{[] { return platform::PortMap{}; }};
    // _exit skips the destructor, so closePort is never called and the mark stays set after the
    // child is gone.
    _exit(crashing.openDevice(sim_->path()) ? 0 : 1);  // leaves without closing the port
  }
  int status = 0;
  wait(&status);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(markedExclusive(sim_->path()));
  const auto deadline = Clock::now() + milliseconds(2500);
  // The mark is checked every 50 ms until the simulator clears it or 2.5 s have passed.
  while (markedExclusive(sim_->path()) && Clock::now() < deadline) {
    std::this_thread::sleep_for(milliseconds(50));
  }
  EXPECT_FALSE(markedExclusive(sim_->path()));
  EXPECT_TRUE(line_.openDevice(sim_->path()));
}

TEST(DovoSimOptions, MistakesEndWithUsageAndStatusTwo) {
  for (std::vector<std::string> args :
       std::vector<std::vector<std::string>>{{"--boot", "256"},
                                             {"--firmware", "3"},
                                             {"--no-app", "--firmware", "3.1"},
                                             {"--frobnicate"},
                                             {"--link"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    Simulator sim(args);
    // A rejected option ends the simulator before it prints a port, so the line read is empty.
    EXPECT_TRUE(sim.path().empty());
    const std::string errors = sim.errors();
    EXPECT_NE(errors.find("usage: dovo-sim"), std::string::npos) << errors;
    // The child has already exited, so stop only collects its usage status of 2.
    EXPECT_EQ(sim.stop(), 2);
  }
}

}  // namespace
}  // namespace sorvan
