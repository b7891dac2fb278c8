// The executor on a tight counting loop, with an environment that shows nothing: what a run
// costs per instruction when nothing is drawn (sorvan-cli run).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/script/MessageLog.h"
#include "core/script/ScriptProgram.h"
#include "core/script/ScriptRunner.h"

namespace {

using namespace sorvan::script;

// Stands in for a display that draws nothing. It finds no catalogue record, sendFrameRecord
// returns 1, and delay returns at once. processEvents only counts its calls, so the benchmark can
// report how often the executor yields to events.
class NullEnvironment : public ScriptEnvironment {
 public:
  sorvan::MessageSink& messages() override { return log_; }
  std::optional<std::string> catalogueRecord(std::int32_t) override { return std::nullopt; }
  int sendFrameRecord(const std::string&) override { return 1; }
  void delay(std::chrono::microseconds) override {}
  void processEvents() override { ++eventPasses; }

  long eventPasses = 0;

 private:
  MessageLog log_;
};

std::vector<std::string> countingLoop(std::int64_t n) {
  return {"L:", "V0 = V0 + 1", "If (V0 < " + std::to_string(n) + ") Goto L:"};
}

void BM_ExecutorCountingLoop(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  sorvan::RunFlags flags;
  auto runner = std::make_unique<ScriptRunner>(flags);
  MessageLog log;
  const std::vector<std::string> noCatalogue;
  // The program is built from the runner's compiler state, so the lines must pass the check first;
  // a failing check skips the benchmark before anything is timed.
  if (runner->check(countingLoop(n), noCatalogue, log) != 0) {
    state.SkipWithError("the loop does not pass the check");
    return;
  }
  std::int32_t bad = -1;
  const auto program = ScriptProgram::fromCheckedCompiler(runner->compiler(), noCatalogue, bad);
  NullEnvironment environment;
  std::int64_t instructions = 0;
  for (auto _ : state) {
    // V0 is reset on every iteration. Otherwise the second run would start at n, increment once to
    // n + 1, leave the loop and fail the check below.
    runner->variables()[0] = 0;
    Executor executor(*program, runner->variables(), environment, flags);
    benchmark::DoNotOptimize(executor.run());
    instructions += executor.executedCount();
    // Both the final value and the instruction count are checked, so a benchmark that stops early
    // or loops too long is reported as an error rather than timed.
    if (runner->variables()[0] != n || executor.executedCount() != 2 * n) {
      state.SkipWithError("the loop did not end with V0 = N after 2N instructions");
      return;
    }
  }
  state.SetItemsProcessed(instructions);
  // kIsRate divides the total number of event passes by the elapsed time, giving passes per second
  // across all iterations.
  state.counters["event_passes"] =
      benchmark::Counter(static_cast<double>(environment.eventPasses), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExecutorCountingLoop)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The same loop through a whole run: check, the run's copy of the program, the variables list.
void BM_RunScriptCountingLoop(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  sorvan::RunFlags flags;
  auto runner = std::make_unique<ScriptRunner>(flags);
  NullEnvironment environment;
  const std::vector<std::string> lines = countingLoop(n);
  const std::vector<std::string> noCatalogue;
  for (auto _ : state) {
    runner->variables()[0] = 0;
    // Each run repeats the check and makes its own copy of the program, so this measures that cost
    // on top of execution; Arg(1000) shows mostly that fixed cost.
    const RunOutcome outcome = runner->run(lines, noCatalogue, environment);
    if (!outcome.succeeded() || runner->variables()[0] != n) {
      state.SkipWithError("the run did not end with V0 = N");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_RunScriptCountingLoop)->Arg(1000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
