// The counting loop through "sorvan-cli run", the whole process timed: start, check, 20 million
// instructions and the report.

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "e2e/ModuleE2eSupport.h"

namespace {

constexpr std::int64_t kLimit = 10000000;  // the largest constant a script may hold

void BM_CliRunCountingLoop(benchmark::State& state) {
  const std::string script = sorvan::e2e::scratchPath("loop.txt");
  std::ofstream(script) << "L:\nV0 = V0 + 1\nIf (V0 < " << kLimit << ") Goto L:\n";
  // No "LastSorvan.cfg" to read: the configuration folder does not exist.
  const std::vector<std::pair<std::string, std::string>> env = {
      {"XDG_CONFIG_HOME", "/nonexistent/sorvan-bench"}};
  for (auto _ : state) {
    const sorvan::e2e::CliRun run = sorvan::e2e::runCli({"run", "--file", script}, env);
    if (run.exitCode != 0 || run.outLines.empty() ||
        run.outLines.front() != "var: V0 = " + std::to_string(kLimit)) {
      state.SkipWithError("the run did not end with V0 = 10000000");
      break;
    }
    state.SetIterationTime(run.seconds());
  }
  state.SetItemsProcessed(state.iterations() * 2 * kLimit);
  std::remove(script.c_str());
}
BENCHMARK(BM_CliRunCountingLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
