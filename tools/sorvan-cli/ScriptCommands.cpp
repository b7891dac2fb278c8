// sorvan-cli check and run: a script checked as Test checks it, or checked and run as Execute
// runs it, with a report on stdout in UTF-8 lines ("result:", "message:", "instruction:",
// "trace:", "var:", "status:"), or with --json the same fields as JSON objects.

#include "ScriptCommands.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "CliScriptEnvironment.h"
#include "ScriptJson.h"
#include "ScriptRunHost.h"
#include "ScriptSource.h"
#include "core/module/ModuleLink.h"
#include "core/module/ModuleSession.h"
#include "core/script/MessageLog.h"
#include "core/script/ScriptMessages.h"
#include "core/script/ScriptReport.h"
#include "core/script/ScriptRunner.h"

namespace sorvan::cli {

namespace {

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void printLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) printLine(line);
}

// What follows the traces: the check's messages when it refused the script, else the
// variables and the final status.
void printRunEnd(const script::RunOutcome& outcome, const CliScriptEnvironment& environment,
                 const script::ScriptVariables& values, bool json) {
  if (json) {
    tools::printJsonLine(outcome.ran() ? finishedRunJson(environment.variableList(), values,
                                                         script::kScriptEndStatus)
                                       : refusedRunJson(environment.checkMessages()));
    return;
  }
  if (!outcome.ran()) {
    for (const std::string& message : environment.checkMessages()) {
      printLine(script::messageReportLine(message));
    }
    return;
  }
  if (environment.variableList()) {
    printLines(script::variableReport(*environment.variableList(), values));
  }
  printLine(script::statusReportLine(script::kScriptEndStatus));
}

}  // namespace

int runCheck(const ScriptCheckOptions& options) {
  StderrSink errors;
  const std::optional<ScriptSource> source = loadScriptSource(options.source, errors);
  if (!source) return 1;
  RunFlags flags;
  auto runner = std::make_unique<script::ScriptRunner>(flags);
  script::MessageLog log;
  const std::int32_t result = runner->check(source->lines, source->records, log);
  const auto& instructions = runner->compiler().instructions();
  if (options.json) {
    tools::printJsonLine(checkJson(result, log.messages(), instructions));
  } else {
    printLines(script::checkReport(result, log.messages(), instructions));
  }
  return result == 0 ? 0 : 1;
}

int runRun(const ScriptRunOptions& options) {
  RunFlags flags;
  ScriptRunHost host(flags);
  const std::optional<ScriptSource> source = loadScriptSource(options.source, host);
  if (!source) return 1;
  auto line = makeSerialLine(options.port);
  module::ModuleLink link(*line, host);
  module::ModuleSession session(link, host, flags, [&options] { return options.port.number(); });
  auto runner = std::make_unique<script::ScriptRunner>(flags);
  CliScriptEnvironment environment(source->records, host, session, flags, stdout, options.json);
  const script::RunOutcome outcome = runner->run(source->lines, source->records, environment);
  if (link.linkOpen()) session.disconnect();
  printRunEnd(outcome, environment, runner->variables(), options.json);
  return outcome.succeeded() ? 0 : 1;
}

}  // namespace sorvan::cli
