#include "core/script/Executor.h"

#include <chrono>

#include "core/catalogue/CatalogueRecord.h"
#include "core/script/ScriptMessages.h"

namespace sorvan::script {

namespace {

// Events run about this often while instructions follow each other quickly; the clock is read
// only every kClockStride instructions so that fast loops do not pay for it.
constexpr auto kEventInterval = std::chrono::milliseconds(1);
constexpr std::uint32_t kClockStride = 64;

// Two's complement wrap-around, computed where overflow is defined.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t wrappingSubtract(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

bool conditionHolds(std::int32_t opcode, std::int32_t value, std::int32_t constant) {
  switch (opcode) {
    case kJumpIfEqual:
      return value == constant;
    case kJumpIfNotEqual:
      return value != constant;
    case kJumpIfGreater:
      return value > constant;
    case kJumpIfLess:
      return value < constant;
    case kJumpIfGreaterOrEqual:
      return value >= constant;
    default:
      return value <= constant;
  }
}

std::size_t slot(std::int32_t operand) {
  return static_cast<std::size_t>(operand);
}

}  // namespace

Executor::Executor(const ScriptProgram& program, ScriptVariables& variables,
                   ScriptEnvironment& environment, RunFlags& flags)
    : program_(program), variables_(variables), environment_(environment), flags_(flags) {}

RunEnd Executor::run() {
  const auto& code = program_.instructions();
  transmissionFailed_ = false;
  executed_ = 0;
  sinceClockRead_ = 0;
  lastEvents_ = SteadyClock::now();
  std::size_t next = 0;
  while (next < code.size()) {
    const std::size_t index = next++;
    const bool slow = execute(code[index], index, next);
    ++executed_;
    // The first instruction shows the run panel at once; after that, events run when they
    // wait or are due, not after every instruction.
    if (slow || executed_ == 1 || environment_.eventsPending() || eventsDue()) {
      environment_.runPanelShown();
      environment_.processEvents();
      lastEvents_ = SteadyClock::now();
    }
    if (transmissionFailed_) return RunEnd::TransmissionFailed;
    if (flags_.stopRequested) return RunEnd::Stopped;
  }
  return RunEnd::Finished;
}

bool Executor::eventsDue() {
  if (++sinceClockRead_ < kClockStride) return false;
  sinceClockRead_ = 0;
  return SteadyClock::now() - lastEvents_ >= kEventInterval;
}

bool Executor::execute(const CompiledInstruction& instruction, std::size_t index,
                       std::size_t& next) {
  const auto& op = instruction.operands;
  switch (instruction.opcode) {
    case kDelayMs:
      environment_.delay(std::chrono::milliseconds(op[0]));
      return true;
    case kSend:
      return send(instruction, index);
    case kAssign:
      assign(op[0], op[1]);
      return false;
    case kAdd:
      assign(op[0], wrappingAdd(variables_[slot(op[1])], op[2]));
      return false;
    case kSubtract:
      assign(op[0], wrappingSubtract(variables_[slot(op[1])], op[2]));
      return false;
    case kPrint:
      environment_.traceAdded(program_.strings()[slot(op[0])]);
      return false;
    case kGoto:
      next = slot(op[0]);
      return false;
    default:  // the conditional jumps
      if (conditionHolds(instruction.opcode, variables_[slot(op[0])], op[1])) next = slot(op[2]);
      return false;
  }
}

void Executor::assign(std::int32_t variable, std::int32_t value) {
  variables_[slot(variable)] = value;
  environment_.variableChanged(variable, value);
}

bool Executor::send(const CompiledInstruction& instruction, std::size_t index) {
  // The catalogue may have been edited or reloaded since the check: send only the frame the
  // check found, never whatever now stands at its position.
  const std::string& name = program_.frameName(index);
  const std::optional<std::string> record = environment_.catalogueRecord(instruction.operands[0]);
  if (!record || catalogue::entryName(*record) != name) {
    environment_.messages().showMessage(frameMovedMessage(instruction.sourceLine + 1, name));
    transmissionFailed_ = true;
  } else if (environment_.sendFrameRecord(*record) != 0) {
    transmissionFailed_ = true;
  }
  return true;
}

}  // namespace sorvan::script
