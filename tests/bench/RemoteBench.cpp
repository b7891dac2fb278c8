// The remote channel end to end: the C++ client and a channel over the real shared block,
// polled in a thread as the window's 1 ms timer polls it, with the real command set.
//  - AskRoundTripIdle: "Ask" written when no burst is open (more than 50 ms after the last
//    command): the reply waits for the next timer tick. Target: median at most 1.2 ms.
//  - AskRoundTripInBurst: "Ask" right after the previous reply, inside the burst that each
//    command opens. Target: median at most 0.1 ms.
//    It also reports the ticks the polling thread really made per second: on a loaded machine
//    the scheduler wakes it late, and an idle round trip waits half a tick period on average.
//  - IdlePoll: one timer tick that finds no command, the cost of remote control while nobody
//    sends anything (about 900 ticks a second).

#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SorvanRemote.h"
#include "core/remote/CommandSet.h"
#include "support/RemoteResponder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A window that has nothing to show: the commands measured here touch none of it.
struct IdleTarget : sorvan::remote::RemoteTarget {
  void setWindowVisible(bool) override {}
  void setStatusText(int, const std::string&) override {}
  void processPendingEvents() override {}
  int loadConfiguration(const std::string&) override { return 1; }
  void choosePort(int) override {}
  int findEntry(const std::string&) override { return -1; }
  std::string entryRecord(int) override { return {}; }
  void selectEntry(int) override {}
  void setFrameContent(const std::string&) override {}
  std::vector<std::string> valueItems(sorvan::frame::ValueList) override { return {}; }
  void selectValueItem(sorvan::frame::ValueList, int) override {}
  void setModulation(sorvan::remote::Modulation) override {}
  bool encodeFrame() override { return false; }
  std::string buildFrameRecord() override { return {}; }
  void sendFrameRecord(const std::string&) override {}
  void runScript() override {}
};

// The client, and Sorvan's side serving the same block with the command set.
class Bench {
 public:
  Bench()
      : base_("sorvanbench-" + std::to_string(::getpid())),
        client_(base_, base_ + "EM"),
        sorvan_("/" + base_ + "SM"),
        commands_(sorvan_.channel(), target_, flags_) {
    sorvan_.serve([this](const std::string& command) { return commands_.dispatch(command); });
    client_.request("Ask", 2s);  // the first "Ask" of a run takes two reads
  }
  ~Bench() { client_.unlinkNames(); }

  long ticks() const { return sorvan_.ticks(); }

  // Microseconds from writing "Ask" to reading its reply; negative when none came.
  double askMicroseconds() {
    const auto start = Clock::now();
    const auto reply = client_.request("Ask", 2s);
    const auto end = Clock::now();
    if (reply != "(nothing)") return -1;
    return std::chrono::duration<double, std::micro>(end - start).count();
  }

 private:
  std::string base_;
  sorvan::client::SorvanRemote client_;
  sorvan::testing::RemoteResponder sorvan_;
  IdleTarget target_;
  sorvan::RunFlags flags_;
  sorvan::remote::CommandSet commands_;
};

void report(benchmark::State& state, std::vector<double> samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_us"] = samples[samples.size() / 2];
  state.counters["p90_us"] = samples[samples.size() * 9 / 10];
  state.counters["max_us"] = samples.back();
}

void AskRoundTripIdle(benchmark::State& state) {
  Bench bench;
  std::vector<double> samples;
  const long ticksBefore = bench.ticks();
  const auto start = Clock::now();
  for (auto _ : state) {
    std::this_thread::sleep_for(60ms);  // past the burst of the previous command
    const double us = bench.askMicroseconds();
    if (us < 0) {
      state.SkipWithError("no reply");
      break;
    }
    state.SetIterationTime(us / 1e6);
    samples.push_back(us);
  }
  report(state, samples);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["ticks_per_s"] = static_cast<double>(bench.ticks() - ticksBefore) / seconds;
}
BENCHMARK(AskRoundTripIdle)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

void AskRoundTripInBurst(benchmark::State& state) {
  Bench bench;
  std::vector<double> samples;
  bench.askMicroseconds();  // opens the burst
  for (auto _ : state) {
    const double us = bench.askMicroseconds();
    if (us < 0) {
      state.SkipWithError("no reply");
      break;
    }
    state.SetIterationTime(us / 1e6);
    samples.push_back(us);
  }
  report(state, samples);
}
BENCHMARK(AskRoundTripInBurst)->UseManualTime()->Iterations(3000)->Unit(benchmark::kMicrosecond);

// A window that polls on the benchmark's own thread.
struct PollOnly : sorvan::remote::ChannelHost {
  void setPollTimerEnabled(bool) override {}
  void processPendingEvents() override {}
  void setWindowVisible(bool) override {}
  void endProcess(int) override {}
};

void IdlePoll(benchmark::State& state) {
  const std::string base = "sorvanbench-" + std::to_string(::getpid()) + "-idle";
  sorvan::client::SorvanRemote client(base, base + "EM");
  std::string refusal;
  const auto block = sorvan::platform::SharedBlock::open(client.blockName(), refusal);
  PollOnly window;
  sorvan::RunFlags flags;
  sorvan::remote::RemoteChannel channel(window, flags);
  channel.attach(*block);
  channel.hiddenStart();
  for (auto _ : state) channel.poll();
  client.unlinkNames();
}
BENCHMARK(IdlePoll)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
