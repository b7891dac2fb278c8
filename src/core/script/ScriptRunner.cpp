/*
 * Drives the check and a run of a script. check delegates to checkScript on the runner's one
 * compiler. run announces the start, clears the stop flag and calls checkForRun, which checks the
 * script and copies the compiled tables into a ScriptProgram. An Executor then runs that copy on
 * variables_, which keep their values between runs, and the end status is announced whether the
 * check passed or not.
 */
#include "core/script/ScriptRunner.h"

#include <optional>

#include "core/script/ScriptCheck.h"
#include "core/script/ScriptMessages.h"
#include "core/script/ScriptProgram.h"

namespace sorvan::script {

std::int32_t ScriptRunner::check(std::span<const std::string> lines,
                                 std::span<const std::string> records, MessageSink& messages) {
  return checkScript(compiler_, lines, records, messages);
}

RunOutcome ScriptRunner::run(std::span<const std::string> lines,
                             std::span<const std::string> records, ScriptEnvironment& environment) {
  environment.tracesCleared();
  environment.runStatusChanged(kScriptRunningStatus);
  flags_.running = true;
  // The flag is cleared before the run begins, so a stop request left over from an earlier run
  // does not end this one.
  flags_.stopRequested = false;
  RunOutcome outcome;
  // A local copy: events during the run may recompile the compiler's tables.
  const std::optional<ScriptProgram> program =
      checkForRun(lines, records, environment, outcome.checkResult);
  if (!program) {
    flags_.running = false;  // a refused check leaves the variables list as it was
    return outcome;
  }
  // An empty script skips the variables rebuild and the executor, and outcome.end stays at its
  // default, Finished.
  if (!program->empty()) {
    // The list is rebuilt from this program's defines but shows variables_ as earlier runs left
    // them.
    environment.variablesRebuilt(VariableList(program->defines()), variables_);
    outcome.end = Executor(*program, variables_, environment, flags_).run();
    flags_.stopRequested = true;
  }
  flags_.running = false;
  environment.runStatusChanged(kScriptEndStatus);
  return outcome;
}

std::optional<ScriptProgram> ScriptRunner::checkForRun(std::span<const std::string> lines,
                                                       std::span<const std::string> records,
                                                       ScriptEnvironment& environment,
                                                       std::int32_t& result) {
  // A check failure's code is kept in result and returned through outcome.checkResult.
  result = check(lines, records, environment.messages());
  std::optional<ScriptProgram> program;
  if (result == 0) {
    std::int32_t bad = -1;
    program = ScriptProgram::fromCheckedCompiler(compiler_, records, bad);
    if (!program) {
      // Only a grammar with statements the executor does not know gets here.
      const CompiledInstruction& instruction =
          compiler_.instructions()[static_cast<std::size_t>(bad)];
      // An out-of-range source line shows an empty line text instead of indexing past `lines`.
      const auto index = static_cast<std::size_t>(instruction.sourceLine);
      environment.messages().showMessage(syntaxErrorMessage(
          instruction.sourceLine + 1, index < lines.size() ? lines[index] : std::string()));
      // The compiler's syntax-error code is reported, so callers see a familiar code instead of a
      // new one.
      result = kSyntaxError;
    }
  }
  // This is reached for every outcome, so the status panel is updated even when the script is
  // refused.
  environment.checkFinished(result);
  return program;
}

}  // namespace sorvan::script
