#pragma once
// What a script run needs from the world around it and what it shows there. The program
// implements it with its windows and the module session, sorvan-cli with the terminal and
// poll(), tests with recorders. Everything is called on the thread that runs the script.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/host/MessageSink.h"
#include "core/script/VariableList.h"

namespace sorvan::script {

class ScriptEnvironment {
 public:
  virtual ~ScriptEnvironment() = default;

  // Where the check's messages and the run's own go.
  virtual MessageSink& messages() = 0;

  // The record at `position` of the catalogue as it stands now; nothing past its end.
  virtual std::optional<std::string> catalogueRecord(std::int32_t position) = 0;
  // Transmits the frame command of a record: 0 when sent, or when a stop ended the wait for
  // the module; non-zero on a failure the transmission has already reported.
  virtual int sendFrameRecord(const std::string& record) = 0;
  // Waits `duration` as precisely as the precise wait does, without holding the program:
  // repaints and the Stop button go on, no other command is started. Returns as soon as a stop
  // is requested (RunFlags::stopRequested). See waitUntilDeadline for the usual way.
  virtual void delay(std::chrono::microseconds duration) = 0;
  // Lets pending events run (a Stop click, remote commands, repaints) and returns. A run calls
  // it after a Send or a Delayms, when eventsPending() is true, and about every millisecond.
  virtual void processEvents() = 0;
  // A cheap hint that an event waits (a stop signal, a queued command); false when unknown.
  virtual bool eventsPending() { return false; }

  // What the run shows; each does nothing unless overridden. Painting may be put off until the
  // next processEvents(): the texts only have to be exact when the run ends.
  virtual void checkFinished(std::int32_t /*result*/) {}       // status panel: checkStatusText
  virtual void runStatusChanged(std::string_view /*text*/) {}  // the execution status line
  virtual void runPanelShown() {}                              // kRunPanelText in the status bar
  virtual void tracesCleared() {}
  virtual void traceAdded(const std::string& /*text*/) {}
  // The variables list is rebuilt for the run's defines, then follows every assignment.
  virtual void variablesRebuilt(const VariableList& /*list*/, const ScriptVariables& /*values*/) {}
  virtual void variableChanged(int /*index*/, std::int32_t /*value*/) {}
};

}  // namespace sorvan::script
