#pragma once
// A script run in sorvan-cli: the check's messages are kept for the report, later messages go
// to stderr; each Print becomes a "trace:" line (with JSON, a {"trace": ...} line) as it happens;
// frames go to the module through the module session (without a port, a Send fails as a
// transmission without connection does); Delayms waits precisely, and SIGINT stops the run as the
// Stop button does.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ScriptRunHost.h"
#include "core/module/ModuleSession.h"
#include "core/script/MessageLog.h"
#include "core/script/ScriptEnvironment.h"
#include "core/script/VariableList.h"

namespace sorvan::cli {

class CliScriptEnvironment : public script::ScriptEnvironment {
 public:
  CliScriptEnvironment(const std::vector<std::string>& records, ScriptRunHost& host,
                       module::ModuleSession& session, RunFlags& flags, std::FILE* out,
                       bool jsonTraces = false);

  // The check's messages, in order, when the check refused the script.
  const std::vector<std::string>& checkMessages() const { return checkLog_.messages(); }
  // The variables list as the run left it; nothing when no run got that far.
  const std::optional<script::VariableList>& variableList() const { return variableList_; }

  MessageSink& messages() override;
  std::optional<std::string> catalogueRecord(std::int32_t position) override;
  int sendFrameRecord(const std::string& record) override;
  void delay(std::chrono::microseconds duration) override;
  void processEvents() override;
  bool eventsPending() override { return host_.signalPending(); }

  void checkFinished(std::int32_t result) override { checked_ = result == 0; }
  void traceAdded(const std::string& text) override;
  void variablesRebuilt(const script::VariableList& list,
                        const script::ScriptVariables& values) override;

 private:
  const std::vector<std::string>& records_;
  ScriptRunHost& host_;
  module::ModuleSession& session_;
  RunFlags& flags_;
  std::FILE* out_;
  bool jsonTraces_;
  script::MessageLog checkLog_;
  bool checked_ = false;
  std::optional<script::VariableList> variableList_;
};

}  // namespace sorvan::cli
