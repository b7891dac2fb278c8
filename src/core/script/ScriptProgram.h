#pragma once
// A checked script as one run executes it. The run owns this copy, so a check started while it
// runs (Test, F9, the editor) recompiles the compiler's tables without touching it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/script/CompiledInstruction.h"
#include "core/script/Compiler.h"

namespace sorvan::script {

class ScriptProgram {
 public:
  // Copies what a successful check left in `compiler`, with `records` the catalogue it was
  // checked against. Nothing, with `badInstruction` set, when an instruction could not run
  // safely (an opcode the executor does not know, or an operand it cannot address); a
  // script that passed the check with the standard grammar has none.
  static std::optional<ScriptProgram> fromCheckedCompiler(const Compiler& compiler,
                                                          std::span<const std::string> records,
                                                          std::int32_t& badInstruction);

  const std::vector<CompiledInstruction>& instructions() const { return instructions_; }
  std::size_t size() const { return instructions_.size(); }
  bool empty() const { return instructions_.empty(); }
  const std::vector<std::string>& strings() const { return strings_; }
  const std::vector<Define>& defines() const { return defines_; }
  // The name of the frame a Send sends, as the check found it; empty for other instructions.
  const std::string& frameName(std::size_t instruction) const {
    return frameNames_.at(instruction);
  }

 private:
  ScriptProgram() = default;

  std::vector<CompiledInstruction> instructions_;
  std::vector<std::string> strings_;
  std::vector<Define> defines_;
  std::vector<std::string> frameNames_;
};

}  // namespace sorvan::script
