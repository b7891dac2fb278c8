// A script run inside the program, its execution window shown (offscreen): how many
// instructions a second the counting loop gets through while the window follows it, and how
// long a Stop clicked in the middle of a run takes to end it.

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "core/host/RunFlags.h"
#include "gui/AppWindows.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/script/ScriptRunWindow.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

namespace {

using Clock = std::chrono::steady_clock;

// The windows with one script selected and the execution window shown.
struct ScriptBench {
  explicit ScriptBench(const std::vector<std::string>& lines) {
    windows.main().catalogue().setRecords({sorvan::catalogue::buildScriptRecord("Loop", lines)});
    windows.main().catalogue().selectIndex(0);
    windows.main().showSelectedEntry();
    run().show();
    QApplication::processEvents();
  }
  sorvan::gui::ScriptRunWindow& run() { return *sorvan::gui::scriptRunWindow(); }
  QPushButton* sendButton() { return sorvan::test::MainControls(windows.main()).sendButton; }
  std::int32_t& v0() { return run().scriptRunner().variables()[0]; }
  QString shownLine(int row) {
    const QAbstractItemModel* model = run().findChild<QListView*>("variablesList")->model();
    return model->data(model->index(row, 0)).toString();
  }

  sorvan::test::ProgramWindows windows;
};

void BM_GuiCountingLoop(benchmark::State& state) {
  const std::int64_t n = state.range(0);
  ScriptBench bench({"L:", "V0 = V0 + 1", "If (V0 < " + std::to_string(n) + ") Goto L:"});
  for (auto _ : state) {
    bench.v0() = 0;
    bench.sendButton()->click();  // Execute: returns when the run has ended
    if (bench.v0() != n || bench.shownLine(0) != QString("V0 = %1").arg(n) ||
        bench.run().runStatus() != "End of script") {
      state.SkipWithError("the run did not end with V0 = N shown");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_GuiCountingLoop)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A Stop clicked from outside the run at an arbitrary moment (another thread queues the
// button's click, as the window system queues the user's): the time until Execute returns.
void BM_GuiStopLatency(benchmark::State& state) {
  ScriptBench bench({"L:", "V0 = V0 + 1", "Goto L:"});
  double worst = 0;
  double total = 0;
  for (auto _ : state) {
    std::atomic<Clock::rep> clicked{0};
    std::thread user([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(60));
      clicked = Clock::now().time_since_epoch().count();
      QMetaObject::invokeMethod(bench.sendButton(), &QPushButton::click, Qt::QueuedConnection);
    });
    bench.sendButton()->click();
    const Clock::time_point ended = Clock::now();
    user.join();
    const double seconds =
        std::chrono::duration<double>(ended - Clock::time_point(Clock::duration(clicked.load())))
            .count();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    total += seconds;
    if (bench.run().flags().running || bench.sendButton()->text() != "Execute") {
      state.SkipWithError("the run did not end");
      return;
    }
  }
  state.counters["worst_ms"] = worst * 1000;
  state.counters["mean_ms"] = total * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GuiStopLatency)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
