// The remote control of the real program (a copy started offscreen), measured from a
// controlling program using the C++ client:
//  - AskRoundTripIdle: "Ask" written when no burst is open (more than 50 ms after the last
//    command): the reply waits for the next tick of the 1 ms poll timer. Target: median at
//    most 1.2 ms.
//  - AskRoundTripInBurst: "Ask" right after the previous reply, inside the burst each command
//    opens. Target: median at most 0.1 ms.
//  - IdleCpu: the program's processor time while remote control is on and no command comes,
//    from /proc/<pid>/stat over a few seconds, in percent of one core. Target: under 3 %.
//    IdleCpuWithoutRemote is the same program without a block, for comparison.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SorvanRemote.h"
#include "program/SorvanProcess.h"

namespace {

using namespace std::chrono_literals;
using sorvan::client::SorvanRemote;
using sorvan::e2e::Clock;
using sorvan::e2e::SorvanProcess;

// The program started under remote control, past its hidden start.
class Program {
 public:
  explicit Program(bool remoteControl = true) {
    if (remoteControl) {
      remote_ = std::make_unique<SorvanRemote>(sorvan_.baseName(), sorvan_.eventName());
    }
    sorvan_.start();
    if (remote_) remote_->request("Ask", 20s);  // the first "Ask" of a run takes two reads
  }
  SorvanProcess& process() { return sorvan_; }

  // Microseconds from writing "Ask" to reading its reply; negative when none came.
  double askMicroseconds() {
    const auto start = Clock::now();
    const auto reply = remote_->request("Ask", 5s);
    const auto end = Clock::now();
    if (reply != "(nothing)") return -1;
    return std::chrono::duration<double, std::micro>(end - start).count();
  }

 private:
  SorvanProcess sorvan_;
  std::unique_ptr<SorvanRemote> remote_;
};

void report(benchmark::State& state, std::vector<double> samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters["median_us"] = samples[samples.size() / 2];
  state.counters["p90_us"] = samples[samples.size() * 9 / 10];
  state.counters["max_us"] = samples.back();
}

void AskRoundTripIdle(benchmark::State& state) {
  Program program;
  std::vector<double> samples;
  for (auto _ : state) {
    std::this_thread::sleep_for(60ms);  // past the burst of the previous command
    const double us = program.askMicroseconds();
    if (us < 0) {
      state.SkipWithError("no reply");
      break;
    }
    state.SetIterationTime(us / 1e6);
    samples.push_back(us);
  }
  report(state, samples);
}
BENCHMARK(AskRoundTripIdle)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void AskRoundTripInBurst(benchmark::State& state) {
  Program program;
  std::vector<double> samples;
  program.askMicroseconds();  // opens the burst
  for (auto _ : state) {
    const double us = program.askMicroseconds();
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

// User and system time of a process so far, in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold blanks.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0;
  unsigned long long stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

void measureIdleCpu(benchmark::State& state, bool remoteControl) {
  Program program(remoteControl);
  std::this_thread::sleep_for(1s);  // past start-up and the hidden start
  const pid_t pid = program.process().pid();
  double percent = 0;
  for (auto _ : state) {
    const double cpuBefore = cpuSeconds(pid);
    const auto before = Clock::now();
    std::this_thread::sleep_for(5s);
    const double wall = std::chrono::duration<double>(Clock::now() - before).count();
    percent = 100 * (cpuSeconds(pid) - cpuBefore) / wall;
  }
  state.counters["cpu_percent"] = percent;
}

void IdleCpu(benchmark::State& state) {
  measureIdleCpu(state, true);
}
BENCHMARK(IdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

void IdleCpuWithoutRemote(benchmark::State& state) {
  measureIdleCpu(state, false);
}
BENCHMARK(IdleCpuWithoutRemote)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
