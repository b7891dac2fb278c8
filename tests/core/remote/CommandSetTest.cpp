// The ten command words: replies, effects and their order, and commands that arrive while a
// transmission or a script started by an earlier one is running.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RemoteFakes.h"
#include "core/remote/CommandSet.h"

namespace sorvan::remote {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using namespace std::chrono_literals;
using testing::FakeBlock;
using testing::FakeChannelHost;
using testing::FakeClock;
using testing::FakeCompletion;
using testing::FakeTarget;
using testing::Journal;

const std::string kDoor = "T:Door!1!N12(A2h)!2!160!3!0!4!0E02!5!0";
const std::string kWalk = "S:Walk!1!Send Door\xB6!2!";
const std::string kDoorTwin = "T:Door!1!N8(1h)!2!0!3!0!4!0E03!5!0";

struct CommandSetTest : ::testing::Test {
  Journal journal;
  FakeChannelHost host{journal};
  FakeCompletion completion{journal};
  FakeTarget target{journal};
  RunFlags flags;
  FakeBlock block;
  FakeClock clock;
  RemoteChannel channel{host, flags};
  CommandSet commands{channel, target, flags};

  void SetUp() override {
    target.catalogue = {kDoor, kWalk, kDoorTwin};
    target.existingFiles = {"bench.cfg"};
    channel.setClock([this] { return clock.now(); });
    channel.setCompletionSignal(&completion);
    // Each pass of the channel's read loop takes 30 ms, so a burst ends after two.
    host.whileEventsRun = [this] { clock.advance(30ms); };
    commands.serve();
    channel.attach(block);
    channel.hiddenStart();
    journal.watch(channel, block);
    journal.take();
  }
  // The controlling program's side: one command, then whatever the channel wrote.
  std::string request(const std::string& command) {
    block.putCommand(command);
    channel.poll();
    return block.flag() == 0 ? block.text() : "<no reply>";
  }
  // The journal without the channel's own steps around a command: the timer stopped and
  // started again, events run between reads, the final reply (request() gives it).
  std::vector<std::string> effects() {
    std::vector<std::string> out = journal.take();
    if (!out.empty() && out.front() == "timer off") out.erase(out.begin());
    while (!out.empty() && (out.back() == "events" || out.back() == "timer on")) out.pop_back();
    if (!out.empty() && out.back().starts_with("reply ")) out.pop_back();
    return out;
  }
};

struct Case {
  std::string command;
  std::string reply;
  std::vector<std::string> effects;
};

TEST_F(CommandSetTest, ShortCommandsAnswerAtOnce) {
  const Case cases[] = {
      {"Hide", "OK", {"hide"}},
      {"Show>now", "OK", {"show"}},
      {"LoadConfiguration>bench.cfg", "OK", {"load bench.cfg"}},
      {"LoadConfiguration>", "(File not found)", {"load "}},
      {"LoadConfiguration>Bench.cfg", "(File not found)", {"load Bench.cfg"}},
      {"Com>1", "OK", {"port 1"}},
      {"Com>6", "OK", {"port 6"}},
      {"Com>7", "(Error port)", {}},
      {"Com>0", "(Error port)", {}},
      {"Com>01", "(Error port)", {}},
      {"Com> 3", "(Error port)", {}},
      {"Com>", "(Error port)", {}},
      {"Com", "(Error port)", {}},
      {"SendF>door", "(Frame not found)", {}},
      {"SendF>Door ", "(Frame not found)", {}},
      {"Execute>", "(Frame not found)", {}},
      {"close", "ERROR", {}},
      {"Close ", "ERROR", {}},
      {"Ask ", "ERROR", {}},
      {">Ask", "ERROR", {}},
      {"Stop>Door", "OK", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(request(c.command), c.reply) << c.command;
    EXPECT_THAT(effects(), ElementsAreArray(c.effects)) << c.command;
  }
  EXPECT_TRUE(flags.stopRequested);
  EXPECT_THAT(host.exitCodes, IsEmpty());
}

TEST_F(CommandSetTest, CloseAnswersAndEndsWhateverItsArgument) {
  const DispatchResult result = commands.dispatch("Close>now");
  EXPECT_EQ(result.reply, "OK");
  EXPECT_TRUE(result.close);
  EXPECT_EQ(request("Close"), "OK");
  EXPECT_THAT(host.exitCodes, ElementsAre(1));
}

TEST_F(CommandSetTest, ArgumentsAreCutAt1000Characters) {
  const std::string name(1000, 'n');
  target.catalogue.push_back("T:" + name + "!1!N8(1h)!2!0!3!0!4!0E!5!0");
  EXPECT_EQ(request("SendF>" + name + "tail"), "OK");
  EXPECT_THAT(effects().at(1), "select 3");
}

// The first "Ask" of a run finds no result: it stays in the block, and the next read
// answers "(nothing)". A result is answered once.
TEST_F(CommandSetTest, AskAnswersTheLastResultOnce) {
  host.whileEventsRun = [this] { clock.advance(60ms); };  // no burst: one read per poll
  EXPECT_EQ(request("Ask"), "<no reply>");
  channel.poll();
  EXPECT_EQ(block.text(), "(nothing)");
  EXPECT_EQ(request("Ask"), "(nothing)");
  channel.recordResult("Sent");
  EXPECT_EQ(request("Ask"), "Sent");
  EXPECT_EQ(request("Ask"), "(nothing)");
  channel.recordResult("Executed");
  EXPECT_EQ(request("Ask>x"), "Executed");
}

TEST_F(CommandSetTest, SendFAnswersFirstThenSelectsAndTransmitsTheFirstEntryOfThatName) {
  EXPECT_EQ(request("SendF>Door"), "OK");
  EXPECT_THAT(effects(),
              ElementsAre("reply OK", "select 0", "timer on", "send " + kDoor, "completion"));
  EXPECT_EQ(channel.lastResult(), "Sent");
}

// A script's record carries no module command: the transmission refuses it in its own way,
// and the result is "Sent" all the same.
TEST_F(CommandSetTest, SendFTakesAScriptAsItIs) {
  EXPECT_EQ(request("SendF>Walk"), "OK");
  EXPECT_THAT(effects(),
              ElementsAre("reply OK", "select 1", "timer on", "send " + kWalk, "completion"));
  EXPECT_EQ(channel.lastResult(), "Sent");
}

TEST_F(CommandSetTest, ExecuteAnswersFirstThenShowsRunAndRunsTheScriptPanel) {
  EXPECT_EQ(request("Execute>Door"), "OK");
  EXPECT_THAT(effects(), ElementsAre("reply OK", "select 0", "timer on", "status 1 ' RUN'",
                                     "events", "run", "completion", "status 1 ''"));
  EXPECT_EQ(channel.lastResult(), "Executed");
}

// "SendP" sets up the frame panel field by field and stops at the first error: what was set
// before it keeps its new value, nothing after it is touched, nothing is sent.
TEST_F(CommandSetTest, SendPStopsAtItsFirstError) {
  const std::vector<std::string> upToModulation = {"content N8(12h)", "the bit duration list 160",
                                                   "the settle time list 0"};
  auto plus = [&](std::vector<std::string> more) {
    auto all = upToModulation;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {"SendP>ABC", "(Syntax error)", {}},
      {"SendP>N8(12h),52.0,0.0", "(Syntax error)", {}},
      {"SendP>", "(Syntax error)", {}},
      {"SendP>N8(12h),52.00,0.0,ASK", "(52.00 not in list)", {"content N8(12h)"}},
      {"SendP>N8(12h), 52.0,0.0,ASK", "( 52.0 not in list)", {"content N8(12h)"}},
      {"SendP>N8(12h),52.0,60.1,ASK",
       "(60.1 not in list)",
       {"content N8(12h)", "the bit duration list 160"}},
      {"SendP>N8(12h),52.0,0.0,ask", "(Error Modulation)", upToModulation},
      {"SendP>N8(12h),52.0,0.0,ASK,", "(Error Modulation)", upToModulation},
      {"SendP>N8(12h),52.0,0.0,", "(Error Modulation)", upToModulation},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(request(c.command), c.reply) << c.command;
    EXPECT_THAT(effects(), ElementsAreArray(c.effects)) << c.command;
  }
  target.encodes = false;
  EXPECT_EQ(request("SendP>N8(12h),52.0,0.0,ASK"), "(Error)");
  EXPECT_THAT(effects(), ElementsAreArray(plus({"ASK", "encode"})));
  EXPECT_EQ(channel.lastResult(), "");
}

TEST_F(CommandSetTest, SendPEncodesBuildsAnswersAndTransmits) {
  const std::string command =
      "SendP>I16(0001h)I24(F11111h)I8(C0h)I8(99h)I8(4Bh)I8(13h)I8(F0h)I8(00h)N2(3h),52.0,0.0,FSK";
  EXPECT_EQ(request(command), "OK");
  EXPECT_THAT(
      effects(),
      ElementsAre("content I16(0001h)I24(F11111h)I8(C0h)I8(99h)I8(4Bh)I8(13h)I8(F0h)"
                  "I8(00h)N2(3h)",
                  "the bit duration list 160", "the settle time list 0", "FSK", "encode", "build",
                  "reply OK", "timer on", "send " + target.builtRecord, "completion"));
  EXPECT_EQ(channel.lastResult(), "Sent");
}

// A frame the timing check refuses has no record: "OK" all the same, and the transmission
// gets the empty record to refuse.
TEST_F(CommandSetTest, SendPTransmitsEvenARefusedRecord) {
  target.builtRecord = "";
  EXPECT_EQ(request("SendP>N8(12h),680.8,60.0,ASK"), "OK");
  EXPECT_THAT(effects(), ElementsAre("content N8(12h)", "the bit duration list 3304",
                                     "the settle time list 600", "ASK", "encode", "build",
                                     "reply OK", "timer on", "send ", "completion"));
  EXPECT_EQ(channel.lastResult(), "Sent");
}

// While a transmission waits for the module, the channel runs nested: "Stop" is taken at once
// and replaces a command held meanwhile, which never gets an answer.
TEST_F(CommandSetTest, StopReachesARunningTransmissionAndOtherCommandsWait) {
  target.whileSending = [this] {
    flags.sending = true;
    EXPECT_EQ(request("Ask"), "<no reply>");
    EXPECT_EQ(channel.pendingCommand(), "Ask");
    EXPECT_EQ(request("Stop"), "OK");
    EXPECT_EQ(channel.pendingCommand(), "");
    EXPECT_TRUE(flags.stopRequested);
    flags.sending = false;
  };
  EXPECT_EQ(request("SendF>Door"), "OK");
  EXPECT_EQ(channel.lastResult(), "Sent");
  EXPECT_EQ(request("Ask"), "Sent");
}

// Between a script's transmissions any command is dispatched, even a second "Execute".
TEST_F(CommandSetTest, CommandsAreAnsweredWhileAScriptRuns) {
  int runs = 0;
  target.whileRunning = [&] {
    if (++runs > 1) return;
    EXPECT_EQ(request("Com>2"), "OK");
    EXPECT_EQ(request("Execute>Walk"), "OK");
  };
  EXPECT_EQ(request("Execute>Door"), "OK");
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(channel.lastResult(), "Executed");
  EXPECT_TRUE(host.timerEnabled);
}

}  // namespace
}  // namespace sorvan::remote
