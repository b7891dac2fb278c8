/*
 * Connects a script run to the command line. Catalogue records are read by position from a vector
 * the caller owns, and frames go out through the module session. Print traces are written to `out`
 * as text or JSON lines, and waits go through the host. Messages go to a private log until
 * checkFinished reports a result of 0, and to the host after that. `out` is flushed before each
 * send, delay and event pass, so traces show up in step with what the module is sent.
 */
#include "CliScriptEnvironment.h"

#include "ScriptJson.h"
#include "core/module/FrameCommand.h"
#include "core/script/DeadlineWait.h"
#include "core/script/ScriptReport.h"
#include "platform/PreciseClock.h"

namespace sorvan::cli {

CliScriptEnvironment::CliScriptEnvironment(const std::vector<std::string>& records,
                                           ScriptRunHost& host, module::ModuleSession& session,
                                           RunFlags& flags, std::FILE* out, bool jsonTraces)
    : records_(records),
      host_(host),
      session_(session),
      flags_(flags),
      out_(out),
      jsonTraces_(jsonTraces) {}

MessageSink& CliScriptEnvironment::messages() {
  if (checked_) return host_;
  return checkLog_;
}

std::optional<std::string> CliScriptEnvironment::catalogueRecord(std::int32_t position) {
  // A negative or past-the-end position gives nothing instead of indexing out of range.
  if (position < 0 || static_cast<std::size_t>(position) >= records_.size()) return std::nullopt;
  return records_[static_cast<std::size_t>(position)];
}

int CliScriptEnvironment::sendFrameRecord(const std::string& record) {
  std::fflush(out_);
  return session_.sendFrame(module::outgoingFrameOf(record));
}

// Sleeps until shortly before the deadline, waking for SIGINT, then waits precisely.
void CliScriptEnvironment::delay(std::chrono::microseconds duration) {
  std::fflush(out_);
  // The coarse wait passes -1 as the descriptor, so the host sleeps without watching the serial
  // line. The fine wait is handed to the precise clock, and the stop flag lets a requested stop
  // end the wait early.
  const script::DeadlineWaitParts parts{
      [] { return SteadyClock::now(); },
      [this](SteadyClock::time_point until) { host_.pumpEvents(until, -1); },
      [](SteadyClock::time_point until) { platform::preciseWaitUntil(until); },
      [this] { return flags_.stopRequested; },
  };
  script::waitUntilDeadline(SteadyClock::now() + duration, parts);
}

void CliScriptEnvironment::processEvents() {
  // Traces reach a reader as they happen, at most a millisecond late.
  std::fflush(out_);
  // Signals are taken only when one is pending, so a pass with nothing waiting costs only the
  // flush.
  if (host_.signalPending()) host_.takeSignals();
}

void CliScriptEnvironment::traceAdded(const std::string& text) {
  if (jsonTraces_) {
    tools::printJsonLine(traceJson(text), out_);
    return;
  }
  const std::string line = script::traceReportLine(text);
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
}

void CliScriptEnvironment::variablesRebuilt(const script::VariableList& list,
                                            const script::ScriptVariables& /*values*/) {
  variableList_ = list;
}

}  // namespace sorvan::cli
