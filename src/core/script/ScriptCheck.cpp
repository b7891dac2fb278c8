/*
 * Compiles a script and then checks its compiled instructions. checkScript registers the grammar,
 * compiles, and only on success calls checkInstructions. checkInstructions walks the instructions
 * in order. A Send has its string number resolved to a catalogue position, and every other opcode
 * has the operand slots from slotRanges tested against their intervals. The first failure shows
 * its message and its code is returned at once.
 */
#include "core/script/ScriptCheck.h"

#include <cstddef>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "core/script/CompiledInstruction.h"
#include "core/script/Grammar.h"
#include "core/script/ScriptMessages.h"

namespace sorvan::script {

namespace {

// One operand slot of an instruction and the interval its value must lie in.
struct SlotRange {
  std::size_t slot;
  ValueRange range;
};

// The intervals of each opcode's operands, in the order they are checked.
std::span<const SlotRange> slotRanges(std::int32_t opcode) {
  // These tables are static, so the spans returned below stay valid after the call.
  static constexpr SlotRange delay[] = {{0, kDelayRange}};
  // Conditional jumps share this table: slot 0 is the variable compared and slot 1 the constant.
  static constexpr SlotRange assign[] = {{0, kVariableRange}, {1, kConstantRange}};
  static constexpr SlotRange arithmetic[] = {
      {0, kVariableRange}, {1, kVariableRange}, {2, kConstantRange}};
  switch (opcode) {
    case kDelayMs:
      return delay;
    case kAssign:
    case kJumpIfEqual:
    case kJumpIfNotEqual:
    case kJumpIfGreater:
    case kJumpIfLess:
    case kJumpIfGreaterOrEqual:
    case kJumpIfLessOrEqual:
      return assign;  // the label slot is not checked
    case kAdd:
    case kSubtract:
      return arithmetic;
    default:
      // Print, Goto and any unknown opcode get an empty span, so no operand of theirs is
      // range-checked.
      return {};
  }
}

// Replaces the string number of a Send by its frame's catalogue position.
std::int32_t checkSend(CompiledInstruction& instruction, const std::vector<std::string>& strings,
                       std::span<const std::string> records, MessageSink& messages) {
  // A string number past the table's end searches the catalogue for an empty name instead of
  // reading out of bounds.
  const auto stringNumber = static_cast<std::size_t>(instruction.operands[0]);
  const std::string name = stringNumber < strings.size() ? strings[stringNumber] : std::string();
  const std::int32_t position = catalogue::findCatalogueEntry(records, name);
  if (position < 0) {
    // sourceLine counts from 0, and the message counts lines from 1.
    messages.showMessage(frameNotFoundMessage(instruction.sourceLine + 1, name));
    return kFrameNotFound;
  }
  // From here on, operand 0 is a catalogue position and no longer a string number. A compile must
  // therefore come before each checkInstructions, and checkScript keeps that order.
  instruction.operands[0] = position;
  return 0;
}

}  // namespace

bool checkValueRange(std::int32_t value, std::int32_t low, std::int32_t high,
                     std::int32_t sourceLine, std::int32_t& result, MessageSink& messages) {
  // Both bounds are inclusive. With kVariableRange, 255 passes and 256 shows "[0..255]" and
  // returns true.
  if (value >= low && value <= high) return false;
  messages.showMessage(valueRangeMessage(sourceLine + 1, low, high));
  result = kValueOutOfRange;
  return true;
}

std::int32_t checkInstructions(Compiler& compiler, std::span<const std::string> records,
                               MessageSink& messages) {
  // Stays 0 when every instruction passes, including when there are no instructions at all.
  std::int32_t result = 0;
  for (CompiledInstruction& instruction : compiler.instructions()) {
    if (instruction.opcode == kSend) {
      result = checkSend(instruction, compiler.strings(), records, messages);
      if (result != 0) return result;
      continue;
    }
    for (const SlotRange& check : slotRanges(instruction.opcode)) {
      if (checkValueRange(instruction.operands[check.slot], check.range.low, check.range.high,
                          instruction.sourceLine, result, messages)) {
        return result;
      }
    }
  }
  return result;
}

std::int32_t checkScript(Compiler& compiler, std::span<const std::string> lines,
                         std::span<const std::string> records, MessageSink& messages) {
  registerScriptGrammar(compiler.grammar());
  const std::int32_t result = compiler.compileScript(lines, messages);
  // A compile error returns the compiler's own code, and no operand is rewritten.
  if (result != 0) return result;
  return checkInstructions(compiler, records, messages);
}

std::string_view checkStatusText(std::int32_t result) {
  return result == 0 ? kScriptOkStatus : kScriptErrorStatus;
}

}  // namespace sorvan::script
