#pragma once
// One compiled script statement and the opcodes the executor knows.

#include <array>
#include <cstdint>

namespace sorvan::script {

// Opcodes are the tags the grammar gives its patterns; the values are part of what
// `sorvan-cli check` prints, so they never change.
enum Opcode : std::int32_t {
  kDelayMs = 0,      // Delayms &C
  kSend = 1,         // Send &S
  kAssign = 2,       // &V = &C
  kAdd = 3,          // &V = &V + &C
  kJumpIfEqual = 4,  // If &V = &C Goto &L
  kJumpIfNotEqual = 5,
  kJumpIfGreater = 6,
  kJumpIfLess = 7,
  kJumpIfGreaterOrEqual = 8,
  kJumpIfLessOrEqual = 9,
  kSubtract = 10,  // &V = &V - &C
  kPrint = 11,     // Print &S
  kGoto = 12,      // Goto &L
};

inline constexpr int kOperandSlots = 4;

struct CompiledInstruction {
  std::int32_t opcode = 0;
  std::int32_t sourceLine = 0;  // 0-based index of the script line
  // One slot per placeholder of the pattern, in line order; unused slots hold 0.
  std::array<std::int32_t, kOperandSlots> operands{};

  friend bool operator==(const CompiledInstruction&, const CompiledInstruction&) = default;
};

// The table holds one record more than a script may fill.
inline constexpr int kInstructionTableSize = 2048;
inline constexpr int kMaxInstructions = kInstructionTableSize - 1;

}  // namespace sorvan::script
