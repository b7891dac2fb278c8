// PreciseWait accuracy and cost: 50 waits each of 10 ms and 300 ms. Targets: median error under
// 20 us, 90th percentile under 50 us, processor time under 25 % (10 ms) and 5 % (300 ms) of the
// time waited. The machines are VMs that pause now and then, hence percentiles, not the worst.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "platform/PreciseClock.h"

namespace {

double secondsOf(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

void BM_PreciseWait(benchmark::State& state) {
  const std::int64_t micros = state.range(0);
  std::vector<double> errorsUs;
  double cpu = 0;
  double waited = 0;
  for (auto _ : state) {
    const double cpuStart = secondsOf(CLOCK_PROCESS_CPUTIME_ID);
    const double start = secondsOf(CLOCK_MONOTONIC);
    sorvan::platform::preciseWait(micros);
    const double end = secondsOf(CLOCK_MONOTONIC);
    cpu += secondsOf(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
    waited += end - start;
    errorsUs.push_back((end - start) * 1e6 - static_cast<double>(micros));
  }
  state.counters["median_error_us"] = percentile(errorsUs, 0.5);
  state.counters["p90_error_us"] = percentile(errorsUs, 0.9);
  state.counters["p99_error_us"] = percentile(errorsUs, 0.99);
  state.counters["max_error_us"] = percentile(errorsUs, 1.0);
  state.counters["cpu_percent"] = 100.0 * cpu / waited;
}

BENCHMARK(BM_PreciseWait)->Arg(10'000)->Arg(300'000)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
