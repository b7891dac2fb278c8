// Loading and saving a 10000-entry catalogue; each must stay well under 100 ms.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/ConfigStore.h"
#include "platform/FileStore.h"
#include "platform/RecoveryStore.h"

namespace {

constexpr int kEntries = 10000;

std::vector<std::string> largeCatalogue() {
  std::vector<std::string> records;
  records.reserve(kEntries);
  for (int n = 1; n <= kEntries; ++n) {
    if (n % 4 == 0) {
      records.push_back("S:Script" + std::to_string(n) +
                        "!1!Again:\xB6V1 = V1 + 1\xB6SendF Door\xB6"
                        "Delayms 100\xB6Goto Again\xB6!2!");
    } else {
      records.push_back("T:Frame" + std::to_string(n) +
                        "!1!N12(A2h)M8(55h)R3(10b)!2!B0003j0000G000100040006!3!150!4!"
                        "0E020101000000000000000000000C55AA00!5!");
    }
  }
  return records;
}

const std::vector<std::string>& catalogue() {
  static const std::vector<std::string> records = largeCatalogue();
  return records;
}

const std::string& fileBytes() {
  static const std::string bytes = sorvan::catalogue::buildConfigFile("", 3, catalogue());
  return bytes;
}

std::string scratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sorvan-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return ".";
  return pattern;
}

void ParseConfig10000(benchmark::State& state) {
  for (auto _ : state) {
    auto loaded = sorvan::catalogue::parseConfigFile(fileBytes(), "bench.cfg");
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileBytes().size()));
}

void BuildConfig10000(benchmark::State& state) {
  // As SaveConfigFile over the previous save: the existing file is read back and rebuilt.
  for (auto _ : state) {
    auto bytes = sorvan::catalogue::buildConfigFile(fileBytes(), 4, catalogue());
    benchmark::DoNotOptimize(bytes);
  }
}

void LoadFile10000(benchmark::State& state) {
  const std::string folder = scratchFolder();
  const std::string path = folder + "/LastSorvan.cfg";
  sorvan::platform::FileStore files;
  std::string error;
  files.save(path, fileBytes(), error);
  for (auto _ : state) {
    auto loaded = sorvan::catalogue::loadConfigFile(files, path, path);
    benchmark::DoNotOptimize(loaded);
  }
  std::filesystem::remove_all(folder);
}

void SaveFile10000(benchmark::State& state) {
  // Read the existing file, rebuild it, write a temporary file, fsync and rename.
  const std::string folder = scratchFolder();
  const std::string path = folder + "/LastSorvan.cfg";
  sorvan::platform::FileStore files;
  std::string error;
  for (auto _ : state) {
    if (!sorvan::catalogue::saveConfigFile(files, path, 3, catalogue(), error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
  std::filesystem::remove_all(folder);
}

// What the event loop pays for a recovery write after a change: handing a copy of the
// catalogue to the writer thread (must stay well under 5 ms); the writing happens off it.
void RecoveryScheduleOnEventLoop10000(benchmark::State& state) {
  const std::string folder = scratchFolder() + "/";
  sorvan::platform::RecoveryStore store(folder, std::chrono::milliseconds(0));
  for (auto _ : state) {
    store.schedule(3, catalogue());
    state.PauseTiming();
    store.flush();
    state.ResumeTiming();
  }
  store.discard();
  std::filesystem::remove_all(folder);
}

// The writer thread's own work: build the file, write, fsync and rename.
void RecoveryWriteOffEventLoop10000(benchmark::State& state) {
  const std::string folder = scratchFolder() + "/";
  sorvan::platform::RecoveryStore store(folder, std::chrono::milliseconds(0));
  for (auto _ : state) {
    store.schedule(3, catalogue());
    store.flush();
  }
  store.discard();
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(RecoveryScheduleOnEventLoop10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecoveryWriteOffEventLoop10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ParseConfig10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildConfig10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFile10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFile10000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
