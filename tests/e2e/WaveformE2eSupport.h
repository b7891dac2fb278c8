#pragma once
// What the tools' waveforms are compared with: the frames of the sample catalogue, and their
// keyed lines as the core model draws them.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/signal/KeyedSignal.h"
#include "core/signal/ParasiteEdges.h"
#include "support/VcdReader.h"

namespace sorvan::e2e {

using VcdChanges = std::vector<std::pair<std::int64_t, std::string>>;

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline const std::string kSampleCatalogue =
    std::string(SORVAN_SOURCE_DIR) + "/resources/SampleCatalogue.cfg";

// The frame records of the sample catalogue, in order.
inline std::vector<std::string> sampleFrameRecords() {
  std::istringstream lines(fileText(kSampleCatalogue));
  std::vector<std::string> records;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto at = line.find("=T:");
    if (line.rfind("Item", 0) == 0 && at != std::string::npos)
      records.push_back(line.substr(at + 1));
  }
  return records;
}

// A line as the dump should hold it: its level at 0, then every edge after.
inline VcdChanges expectedChanges(const signal::KeyedSignal& s, signal::Line line) {
  const std::vector<signal::Edge> edges = signal::edgesWithParasites(s, line);
  VcdChanges changes{{0, signal::levelAt(edges, 0) ? "1" : "0"}};
  for (const signal::Edge& e : edges) {
    if (e.timeNs > 0) changes.emplace_back(e.timeNs, e.level ? "1" : "0");
  }
  return changes;
}

}  // namespace sorvan::e2e
