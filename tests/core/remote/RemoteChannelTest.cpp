// The channel's life: off without a block, silent until the hidden start, one read per tick,
// bursts after each command, commands held during a transmission, "Stop" first, "Close".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "RemoteFakes.h"
#include "core/remote/RemoteChannel.h"

namespace sorvan::remote {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;
using testing::FakeBlock;
using testing::FakeChannelHost;
using testing::FakeClock;
using testing::FakeCompletion;
using testing::Journal;

struct ChannelTest : ::testing::Test {
  Journal journal;
  FakeChannelHost host{journal};
  FakeCompletion completion{journal};
  RunFlags flags;
  FakeBlock block;
  FakeClock clock;
  RemoteChannel channel{host, flags};
  std::vector<std::string> dispatched;
  std::function<DispatchResult(const std::string&)> answer = [](const std::string& c) {
    return DispatchResult{"re:" + c};
  };

  void SetUp() override {
    passesTake10ms();
    channel.setClock([this] { return clock.now(); });
    channel.setCompletionSignal(&completion);
    channel.setDispatcher([this](const std::string& command) {
      dispatched.push_back(command);
      journal.add("dispatch " + command);
      return answer(command);
    });
    journal.watch(channel, block);
  }
  // Remote control on and the window hidden; the journal starts empty.
  void start() {
    channel.attach(block);
    channel.hiddenStart();
    journal.take();
  }
  // Every pass lets events run; let each take 10 ms.
  void passesTake10ms() {
    host.whileEventsRun = [this] { clock.advance(10ms); };
  }
};

TEST_F(ChannelTest, WithoutABlockNothingIsReadAndTheWindowStays) {
  block.putCommand("Hide");
  channel.hiddenStart();
  channel.poll();
  EXPECT_FALSE(channel.isOn());
  EXPECT_EQ(channel.readCommand(), std::nullopt);
  EXPECT_THAT(journal.take(), IsEmpty());
  EXPECT_EQ(block.flag(), 1);
}

TEST_F(ChannelTest, CommandsWaitForTheHiddenStart) {
  block.putCommand("Ask");
  EXPECT_TRUE(channel.attach(block));
  EXPECT_FALSE(channel.attach(block));
  channel.poll();
  EXPECT_THAT(journal.take(), ElementsAre("timer on"));
  EXPECT_EQ(block.flag(), 1);

  channel.hiddenStart();
  channel.hiddenStart();  // the start timer ticks once; a second tick changes nothing
  host.whileEventsRun = [this] { clock.advance(60ms); };
  channel.poll();
  EXPECT_THAT(journal.take(), ElementsAre("hide", "timer off", "dispatch Ask", "reply re:Ask",
                                          "events", "timer on"));
  EXPECT_EQ(block.flag(), 0);
}

// An idle tick only looks at the flag: the timer runs on untouched and no events are pumped.
TEST_F(ChannelTest, AnIdleTickOnlyLooksAtTheFlag) {
  start();
  channel.poll();
  EXPECT_THAT(journal.take(), IsEmpty());
  EXPECT_TRUE(host.timerEnabled);
}

// After a dispatch the channel reads on, without the timer, until more than 50 ms have passed
// since the dispatch started; a command written meanwhile is answered at once.
TEST_F(ChannelTest, ABurstFollowsEachCommandFor50ms) {
  start();
  block.putCommand("Show");
  int pass = 0;
  host.whileEventsRun = [&] {
    clock.advance(10ms);
    if (++pass == 2) block.putCommand("Ask");
  };
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Show", "Ask"));
  // Show at 0 ms, Ask at 20 ms: the burst ends at the first check past 70 ms, at 80 ms.
  EXPECT_EQ(pass, 8);
  EXPECT_TRUE(host.timerEnabled);
}

TEST_F(ChannelTest, AnEmptyReplyLeavesTheCommandForTheNextRead) {
  start();
  answer = [this](const std::string&) {
    return DispatchResult{dispatched.size() == 1 ? "" : "(nothing)"};
  };
  block.putCommand("Ask");
  clock.advance(1ms);
  host.whileEventsRun = [this] { clock.advance(60ms); };
  channel.poll();
  EXPECT_EQ(block.flag(), 1);
  EXPECT_EQ(block.text(), "Ask");
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Ask", "Ask"));
  EXPECT_EQ(block.flag(), 0);
  EXPECT_EQ(block.text(), "(nothing)");
}

TEST_F(ChannelTest, DuringATransmissionOnlyStopIsDispatchedAndReplacesAHeldCommand) {
  start();
  flags.sending = true;
  block.putCommand("SendF>Door");
  channel.poll();
  EXPECT_THAT(dispatched, IsEmpty());
  EXPECT_EQ(channel.pendingCommand(), "SendF>Door");
  EXPECT_EQ(block.flag(), 1);

  block.putCommand("Ask");  // the held command keeps its place
  channel.poll();
  EXPECT_EQ(channel.pendingCommand(), "SendF>Door");

  block.putCommand("Stop");
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Stop"));
  EXPECT_EQ(channel.pendingCommand(), "");
  EXPECT_EQ(block.text(), "re:Stop");
}

TEST_F(ChannelTest, DuringAScriptDelayOnlyStopIsDispatched) {
  start();
  flags.running = true;
  flags.delaying = true;
  block.putCommand("Execute>Other");
  channel.poll();
  EXPECT_THAT(dispatched, IsEmpty());
  EXPECT_EQ(channel.pendingCommand(), "Execute>Other");
  block.putCommand("Stop");
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Stop"));
  // Between two instructions of the run, commands are dispatched again.
  flags.delaying = false;
  block.putCommand("Ask");
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Stop", "Ask"));
}

TEST_F(ChannelTest, AHeldCommandIsAnsweredOnceTheTransmissionHasEnded) {
  start();
  flags.sending = true;
  block.putCommand("Com>2");
  channel.poll();
  flags.sending = false;
  EXPECT_EQ(block.flag(), 1);
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Com>2"));
  EXPECT_EQ(block.text(), "re:Com>2");
}

TEST_F(ChannelTest, CloseEndsTheProcessWithCode1AfterItsReply) {
  start();
  answer = [](const std::string&) { return DispatchResult{"OK", true}; };
  block.putCommand("Close");
  channel.poll();
  EXPECT_THAT(journal.take(), ElementsAre("timer off", "dispatch Close", "reply OK", "exit 1"));
  EXPECT_EQ(block.flag(), 0);
  EXPECT_FALSE(host.timerEnabled);
  block.putCommand("Ask");
  channel.poll();
  EXPECT_THAT(dispatched, ElementsAre("Close"));
}

// A dispatch that throws (a configuration file that cannot be read) gets "ERROR" unless it
// answered already, and the timer polls on.
TEST_F(ChannelTest, AFailedCommandIsAnsweredAndPollingGoesOn) {
  start();
  answer = [this](const std::string& command) -> DispatchResult {
    if (command == "SendF>Door") channel.writeReply("OK");
    throw std::runtime_error("unreadable");
  };
  block.putCommand("LoadConfiguration>bad.cfg");
  EXPECT_THROW(channel.poll(), std::runtime_error);
  EXPECT_EQ(block.text(), "ERROR");
  EXPECT_EQ(block.flag(), 0);
  EXPECT_TRUE(host.timerEnabled);

  block.putCommand("SendF>Door");
  EXPECT_THROW(channel.poll(), std::runtime_error);
  EXPECT_EQ(block.text(), "OK");
  EXPECT_TRUE(host.timerEnabled);
}

TEST_F(ChannelTest, ResultsAreRecordedAndSignalled) {
  EXPECT_EQ(channel.lastResult(), "");
  channel.recordResult("Sent");  // the Send button's path: remote control need not be on
  EXPECT_EQ(channel.lastResult(), "Sent");
  EXPECT_THAT(journal.take(), ElementsAre("completion"));
  channel.setCompletionSignal(nullptr);
  channel.recordResult("Executed");
  EXPECT_EQ(channel.lastResult(), "Executed");
}

}  // namespace
}  // namespace sorvan::remote
