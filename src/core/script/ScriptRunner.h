#pragma once
// The program's one script engine: the compiler with its grammar, the check, and runs of the
// checked script on variables that keep their values from one run to the next.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/host/MessageSink.h"
#include "core/host/RunFlags.h"
#include "core/script/Compiler.h"
#include "core/script/Executor.h"
#include "core/script/ScriptEnvironment.h"
#include "core/script/ScriptProgram.h"
#include "core/script/VariableList.h"

namespace sorvan::script {

struct RunOutcome {
  std::int32_t checkResult = 0;  // non-zero: the check refused the script and nothing ran
  RunEnd end = RunEnd::Finished;

  bool ran() const { return checkResult == 0; }
  // What a caller reports as success: past the check and no failed transmission.
  bool succeeded() const { return ran() && end != RunEnd::TransmissionFailed; }
};

class ScriptRunner {
 public:
  explicit ScriptRunner(RunFlags& flags) : flags_(flags) {}

  // The check of Test and F9: `records` is the catalogue in list order. Returns 0 when the
  // script may run; the caller shows checkStatusText(result).
  std::int32_t check(std::span<const std::string> lines, std::span<const std::string> records,
                     MessageSink& messages);

  // Checks `lines` against `records`, then runs them to their end, a stop or the first failed
  // transmission. Sets `running` for the whole call and `stopRequested` at its end. The run
  // works on its own copy of the compiled script, so it may safely start a check, or another
  // run, from the events it lets through.
  RunOutcome run(std::span<const std::string> lines, std::span<const std::string> records,
                 ScriptEnvironment& environment);

  // The tables of the last check (the CLI prints its instructions; the executor never reads
  // them, it runs its own copy).
  const Compiler& compiler() const { return compiler_; }
  Compiler& compiler() { return compiler_; }
  ScriptVariables& variables() { return variables_; }
  const ScriptVariables& variables() const { return variables_; }
  RunFlags& flags() { return flags_; }

 private:
  // The check at the start of a run and the run's copy of the program; nothing when refused.
  std::optional<ScriptProgram> checkForRun(std::span<const std::string> lines,
                                           std::span<const std::string> records,
                                           ScriptEnvironment& environment, std::int32_t& result);

  Compiler compiler_;
  ScriptVariables variables_{};
  RunFlags& flags_;
};

}  // namespace sorvan::script
