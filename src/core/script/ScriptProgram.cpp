/*
 * Copies a checked compiler's instructions, strings and defines into a ScriptProgram owned by the
 * caller. It then tests each instruction with isRunnable against the sizes of those copied tables
 * and of the catalogue records. The first instruction that fails gives its index and no program.
 * For each Send, the frame name is read from the record at its checked position and kept for
 * comparison during the run.
 */
#include "core/script/ScriptProgram.h"

#include "core/catalogue/CatalogueRecord.h"
#include "core/script/ScriptCheck.h"

namespace sorvan::script {

namespace {

bool within(std::int32_t n, ValueRange range) {
  return n >= range.low && n <= range.high;
}

bool isVariableNumber(std::int32_t n) {
  return within(n, kVariableRange);
}

// A label may stand after the last statement: the jump then ends the run.
bool isJumpTarget(std::int32_t n, std::size_t count) {
  // The upper bound is inclusive. With 5 instructions, targets 0 to 5 pass, and 5 means "after the
  // last".
  return n >= 0 && static_cast<std::size_t>(n) <= count;
}

// The bound is strict, because the result is used as an index: with 3 strings, only 0 to 2 pass.
bool below(std::int32_t n, std::size_t size) {
  return n >= 0 && static_cast<std::size_t>(n) < size;
}

// Whether the executor can carry the instruction out without reaching outside its tables.
bool isRunnable(const CompiledInstruction& instruction, std::size_t count, std::size_t strings,
                std::size_t records) {
  const auto& op = instruction.operands;
  switch (instruction.opcode) {
    case kDelayMs:
      return within(op[0], kDelayRange);
    case kSend:
      return below(op[0], records);
    case kAssign:
      // Only the variable slot needs a bound here. The constant is a value the executor stores,
      // not an index.
      return isVariableNumber(op[0]);
    case kAdd:
    case kSubtract:
      return isVariableNumber(op[0]) && isVariableNumber(op[1]);
    case kJumpIfEqual:
    case kJumpIfNotEqual:
    case kJumpIfGreater:
    case kJumpIfLess:
    case kJumpIfGreaterOrEqual:
    case kJumpIfLessOrEqual:
      // op[2] is the label slot, which the check in ScriptCheck leaves untested.
      return isVariableNumber(op[0]) && isJumpTarget(op[2], count);
    case kPrint:
      return below(op[0], strings);
    case kGoto:
      return isJumpTarget(op[0], count);
    default:
      // An opcode missing from this switch is refused, even if the compiler's grammar produced it.
      return false;
  }
}

}  // namespace

std::optional<ScriptProgram> ScriptProgram::fromCheckedCompiler(
    const Compiler& compiler, std::span<const std::string> records, std::int32_t& badInstruction) {
  ScriptProgram program;
  const auto code = compiler.instructions();
  program.instructions_.assign(code.begin(), code.end());
  program.strings_ = compiler.strings();
  program.defines_ = compiler.defines();
  // One entry per instruction, so frameName(i) finds an entry for every instruction index, empty
  // for non-Sends.
  program.frameNames_.resize(code.size());
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (!isRunnable(code[i], code.size(), program.strings_.size(), records.size())) {
      // This is an index into the instructions, not a source line; the caller maps it back.
      badInstruction = static_cast<std::int32_t>(i);
      return std::nullopt;
    }
    if (code[i].opcode == kSend) {
      // op[0] is below records.size() here, because isRunnable checked it for kSend just above.
      program.frameNames_[i] =
          catalogue::entryName(records[static_cast<std::size_t>(code[i].operands[0])]);
    }
  }
  badInstruction = -1;
  return program;
}

}  // namespace sorvan::script
