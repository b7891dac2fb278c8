#pragma once
// Steps through a checked program: arithmetic on V0..V255 in signed 32 bits with wrap-around,
// conditional and plain jumps (a jump past the last instruction ends the run), traces, waits
// and frame transmissions through the environment. A stop ends the run between instructions.

#include <cstdint>

#include "core/host/Host.h"
#include "core/host/RunFlags.h"
#include "core/script/ScriptEnvironment.h"
#include "core/script/ScriptProgram.h"
#include "core/script/VariableList.h"

namespace sorvan::script {

enum class RunEnd {
  Finished,            // past the last instruction, by its end or by a jump
  Stopped,             // a stop was requested
  TransmissionFailed,  // a Send could not be transmitted
};

class Executor {
 public:
  Executor(const ScriptProgram& program, ScriptVariables& variables, ScriptEnvironment& environment,
           RunFlags& flags);

  // Runs from the first instruction. Neither clears nor sets the run flags: only reads the
  // stop request after every instruction.
  RunEnd run();

  // How many instructions the last run carried out.
  std::int64_t executedCount() const { return executed_; }

 private:
  // Carries out one instruction; returns true when it took long enough (a transmission, a
  // wait) that events should run after it.
  bool execute(const CompiledInstruction& instruction, std::size_t index, std::size_t& next);
  void assign(std::int32_t variable, std::int32_t value);
  bool send(const CompiledInstruction& instruction, std::size_t index);
  bool eventsDue();

  const ScriptProgram& program_;
  ScriptVariables& variables_;
  ScriptEnvironment& environment_;
  RunFlags& flags_;
  bool transmissionFailed_ = false;
  std::int64_t executed_ = 0;
  std::uint32_t sinceClockRead_ = 0;
  SteadyClock::time_point lastEvents_{};
};

}  // namespace sorvan::script
