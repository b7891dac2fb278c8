/*
 * Implements ScriptEnvironment by recording each call into public fields that tests read after a
 * run. It exposes catalogue, sendResult, alwaysPending and the onEvents and onDelay callbacks so a
 * test can steer a run. The catalogue is read at call time, so a callback that edits it changes
 * what a later transmission finds; delays are only recorded, never waited.
 */
#pragma once
// A script environment that records what a run shows and lets a test act at its events,
// transmissions and waits.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/host/RunFlags.h"
#include "core/script/MessageLog.h"
#include "core/script/ScriptEnvironment.h"

namespace sorvan::script {

class RecordingEnvironment : public ScriptEnvironment {
 public:
  explicit RecordingEnvironment(std::vector<std::string> catalogue = {})
      : catalogue(std::move(catalogue)) {}

  MessageSink& messages() override { return log; }
  std::optional<std::string> catalogueRecord(std::int32_t position) override {
    // Negative positions and positions past the end give an empty optional.
    if (position < 0 || static_cast<std::size_t>(position) >= catalogue.size()) return {};
    return catalogue[static_cast<std::size_t>(position)];
  }
  int sendFrameRecord(const std::string& record) override {
    sent.push_back(record);
    return sendResult;
  }
  void delay(std::chrono::microseconds duration) override {
    delays.push_back(duration);
    if (onDelay) onDelay();
  }
  void processEvents() override {
    ++eventPasses;
    if (onEvents) onEvents();
  }
  // False by default, which leaves the runner to decide when to process events.
  bool eventsPending() override { return alwaysPending; }

  void checkFinished(std::int32_t result) override { checkResults.push_back(result); }
  void runStatusChanged(std::string_view text) override { statuses.emplace_back(text); }
  void runPanelShown() override { ++runPanelShows; }
  void tracesCleared() override { traces.clear(); }
  void traceAdded(const std::string& text) override { traces.push_back(text); }
  // The list is kept so variableChanged can format a single line with its define name.
  void variablesRebuilt(const VariableList& list, const ScriptVariables& values) override {
    shownList = list;
    variableLines = list.lines(values);
  }
  void variableChanged(int index, std::int32_t value) override {
    // at() throws std::out_of_range if no rebuild came first, since variableLines is then empty.
    variableLines.at(static_cast<std::size_t>(index)) = shownList.line(index, value);
  }

  std::vector<std::string> catalogue;
  int sendResult = 0;
  bool alwaysPending = false;
  std::function<void()> onEvents;
  std::function<void()> onDelay;

  MessageLog log;
  std::vector<std::string> sent;
  std::vector<std::chrono::microseconds> delays;
  int eventPasses = 0;
  std::vector<std::int32_t> checkResults;
  std::vector<std::string> statuses;
  int runPanelShows = 0;
  std::vector<std::string> traces;
  VariableList shownList;
  std::vector<std::string> variableLines;
};

}  // namespace sorvan::script
