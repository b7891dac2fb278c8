#pragma once
// A script run inside the program: it checks and runs the main window's script against its
// catalogue, shows its traces, variables and status in the run window, sends frames through
// the main window's transmission (the Send button's path) and lets events run between
// instructions. The lists follow the run at the screen's pace, not at every instruction.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/host/Host.h"
#include "core/script/ScriptEnvironment.h"
#include "core/script/ScriptRunner.h"

namespace sorvan::gui {

class MainWindow;
class ScriptRunWindow;

class GuiScriptEnvironment : public script::ScriptEnvironment {
 public:
  GuiScriptEnvironment(ScriptRunWindow& window, MainWindow& main);

  // Checks and runs the script panel's text; returns when the run has ended.
  script::RunOutcome run();

  MessageSink& messages() override;
  std::optional<std::string> catalogueRecord(std::int32_t position) override;
  int sendFrameRecord(const std::string& record) override;
  void delay(std::chrono::microseconds duration) override;
  void processEvents() override;

  void checkFinished(std::int32_t result) override;
  void runStatusChanged(std::string_view text) override;
  void runPanelShown() override;
  void tracesCleared() override;
  void traceAdded(const std::string& text) override;
  void variablesRebuilt(const script::VariableList& list,
                        const script::ScriptVariables& values) override;
  void variableChanged(int index, std::int32_t value) override;

 private:
  ScriptRunWindow& window_;
  MainWindow& main_;
  // One screen refresh: the lists are brought up to date at most this often.
  SteadyClock::duration paintInterval_;
  SteadyClock::time_point lastPaint_;
};

}  // namespace sorvan::gui
