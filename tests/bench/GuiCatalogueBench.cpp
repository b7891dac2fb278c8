// How long the main window takes to take in and show a 10000-entry catalogue: loading the
// configuration file into the list, and painting the list once it is there.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <string>
#include <vector>

#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/support/MainControls.h"
#include "gui/support/ProgramWindows.h"

namespace {

constexpr int kEntries = 10000;

// Every fourth entry (i = 3, 7, 11, ...) is a script record and the rest are frame records, so
// 10000 entries give 2500 scripts and 7500 frames, each named with its index from 0.
std::vector<std::string> bigCatalogue() {
  std::vector<std::string> records;
  records.reserve(kEntries);
  for (int i = 0; i < kEntries; ++i) {
    if (i % 4 == 3) {
      records.push_back("S:Script " + std::to_string(i) + "!1!Send(\"Frame 1\")\xB6!2!");
    } else {
      records.push_back("T:Frame " + std::to_string(i) +
                        "!1!N12(A2h) M3(101b)!2!b0000j0000g000000000000!3!160!4!"
                        "0E02010102010100001001100003030A2640!5!");
    }
  }
  return records;
}

// Builds the file's bytes: a [PORT] section, then a [LIST] section with one ItemN= line per record
// numbered from 1, CRLF line ends and a closing blank line.
std::string configFile(const std::vector<std::string>& records) {
  std::string text = "[PORT]\r\nPortCom=COM1\r\n\r\n[LIST]\r\n";
  for (size_t i = 0; i < records.size(); ++i) {
    text += "Item" + std::to_string(i + 1) + "=" + records[i] + "\r\n";
  }
  return text + "\r\n";
}

void BM_LoadConfigIntoList(benchmark::State& state) {
  sorvan::test::ProgramWindows windows;
  const QString path = windows.folder() + "/big.cfg";
  sorvan::test::writeBytes(path, configFile(bigCatalogue()));
  for (auto _ : state) {
    // From the second iteration on, the window already holds the previous load of the same file.
    windows.main().loadConfigFile(path.toStdString());
    // Runs the pending events so that work the load leaves queued is counted in the iteration.
    QApplication::processEvents();
  }
  // The count shows whether all kEntries records reached the list.
  state.counters["entries"] = windows.main().catalogue().recordCount();
}
BENCHMARK(BM_LoadConfigIntoList)->Unit(benchmark::kMillisecond);

void BM_PaintFullList(benchmark::State& state) {
  sorvan::test::ProgramWindows windows;
  windows.main().catalogue().setRecords(bigCatalogue());
  // Selects the middle entry, 5000, so each paint has a selection.
  windows.main().catalogue().selectIndex(kEntries / 2);
  for (auto _ : state) {
    // grab() paints the whole list widget into a pixmap on every iteration.
    benchmark::DoNotOptimize(sorvan::test::MainControls(windows.main()).catalogueList->grab());
  }
}
BENCHMARK(BM_PaintFullList)->Unit(benchmark::kMillisecond);

}  // namespace
