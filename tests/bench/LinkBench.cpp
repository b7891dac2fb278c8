// The module link end to end: sorvan-cli against dovo-sim on a pseudo-terminal.
//  - SendRepeatThroughput: frames per second of "send --repeat 500" against an instant
//    module, as a share of what the wire allows (command bytes plus the acknowledgement
//    byte, 10 bits a byte at 115200 baud). Target: at least 0.9.
//  - AckWaitCpu: processor time spent while acknowledgements are awaited (a module that
//    answers after 60 ms on air), as a share of the wall time. Target: under 10 %.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/ModuleE2eSupport.h"

namespace {

using sorvan::e2e::CliRun;
using sorvan::e2e::DovoSim;
using sorvan::e2e::runCli;
using sorvan::e2e::secondsBetween;

// Example 1 of the encoder: 17 command bytes.
const std::string kDoor =
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!";
constexpr double kDoorCommandBytes = 17;
// The same frame with a 60.0 ms settle time: the module answers about 60 ms after it.
const std::string kSlow =
    "T:Slow!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E06EB6101030100000001000003020A20!5!";

constexpr double kWireBytesPerSecond = 115200.0 / 10.0;

CliRun sendRepeated(const DovoSim& sim, const std::string& record, int repeat) {
  return runCli(
      {"send", "--device", sim.device(), "--repeat", std::to_string(repeat), "--record", record});
}

void SendRepeatThroughput(benchmark::State& state) {
  constexpr int kRepeat = 500;
  DovoSim sim({"--instant"});
  const double wireLimit = kWireBytesPerSecond / (kDoorCommandBytes + 1);
  double framesPerSecond = 0;
  double medianFramesPerSecond = 0;
  for (auto _ : state) {
    const CliRun run = sendRepeated(sim, kDoor, kRepeat);
    // From the first acknowledgement to the last: kRepeat - 1 whole exchanges, without the
    // connection's own waits around them.
    std::vector<sorvan::e2e::Clock::time_point> acks;
    for (std::size_t i = 0; i < run.outLines.size(); ++i) {
      if (run.outLines[i] == "OK.") acks.push_back(run.outTimes[i]);
    }
    if (run.exitCode != 0 || acks.size() != kRepeat) {
      state.SkipWithError(("send failed: " + run.err).c_str());
      break;
    }
    const double seconds = secondsBetween(acks.front(), acks.back());
    state.SetIterationTime(seconds);
    framesPerSecond = (kRepeat - 1) / seconds;
    // The machines here pause processes now and then; the median exchange shows the link
    // apart from those pauses.
    std::vector<double> exchanges;
    for (std::size_t i = 1; i < acks.size(); ++i) {
      exchanges.push_back(secondsBetween(acks[i - 1], acks[i]));
    }
    std::nth_element(exchanges.begin(), exchanges.begin() + exchanges.size() / 2, exchanges.end());
    medianFramesPerSecond = 1.0 / exchanges[exchanges.size() / 2];
  }
  state.counters["frames_per_s"] = framesPerSecond;
  state.counters["wire_limit_per_s"] = wireLimit;
  state.counters["ratio"] = framesPerSecond / wireLimit;
  state.counters["median_ratio"] = medianFramesPerSecond / wireLimit;
}
BENCHMARK(SendRepeatThroughput)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void AckWaitCpu(benchmark::State& state) {
  constexpr int kFrames = 20;
  DovoSim sim;
  double share = 0;
  double wholeProcess = 0;
  for (auto _ : state) {
    // The difference between a run of 1 + kFrames frames and a run of one frame is kFrames
    // transmissions and their waits, without the connection and disconnection.
    const CliRun one = sendRepeated(sim, kSlow, 1);
    const CliRun many = sendRepeated(sim, kSlow, 1 + kFrames);
    if (one.exitCode != 0 || many.exitCode != 0) {
      state.SkipWithError(("send failed: " + one.err + many.err).c_str());
      break;
    }
    const double wall = many.seconds() - one.seconds();
    state.SetIterationTime(wall);
    share = (many.cpuSeconds - one.cpuSeconds) / wall;
    wholeProcess = many.cpuSeconds / many.seconds();
  }
  state.counters["cpu_share_of_waits"] = share;
  state.counters["cpu_share_whole_run"] = wholeProcess;
}
BENCHMARK(AckWaitCpu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
