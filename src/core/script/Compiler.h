#pragma once
// The script compiler: each line is scanned into tokens, defines are substituted, each token
// is classified into a placeholder ("&V", "&C", "&S", "&L") or stands as itself, and the
// pattern text so built is looked up in the grammar. Labels are resolved after the last line.
// The first error is shown through the message sink; the tables keep what was built up to it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/host/MessageSink.h"
#include "core/script/CompiledInstruction.h"
#include "core/script/Grammar.h"

namespace sorvan::script {

// Result codes; every non-zero code means the script must not run.
enum CompileResult : std::int32_t {
  kCompiled = 0,
  kSyntaxError = 1,
  kLabelNotFound = 2,
  kDefineError = 3,
  kBadNumber = 4,  // a constant or variable number that is not a signed 32-bit integer
  kTooManyInstructions = 20,
};

struct Define {
  std::string name;
  std::string value;  // the token that replaces the name
};

struct Label {
  std::string name;               // without its ':'
  std::int32_t instructionIndex;  // the instruction that follows the label line
};

struct LabelReference {
  std::string name;          // without its ':'
  std::int32_t sourceLine;   // 0-based line that holds the reference
  std::int32_t operandSlot;  // instruction index * 8 + operand slot, where the value goes
};

class Compiler {
  struct TokenPart {
    std::string_view text;  // the placeholder, or the token standing as itself
    bool placeholder = false;
  };

 public:
  // The grammar outlives compilations; it is filled once, by whoever owns the compiler.
  Grammar& grammar() { return grammar_; }
  const Grammar& grammar() const { return grammar_; }
  void addPattern(std::string pattern, std::int32_t opcode);

  // Compiles the whole script and returns the result code, also kept in result().
  std::int32_t compileScript(std::span<const std::string> lines, MessageSink& messages);

  // Scans and classifies one line, updating the tables; returns its pattern, or an empty text
  // when the line yields no instruction (blank, comment, define, label, error).
  std::string compileLine(std::string_view line, std::int32_t lineIndex, MessageSink& messages);

  std::int32_t result() const { return result_; }
  std::int32_t instructionCount() const { return instructionCount_; }
  std::span<const CompiledInstruction> instructions() const {
    return {instructions_.data(), static_cast<std::size_t>(instructionCount_)};
  }
  std::span<CompiledInstruction> instructions() {
    return {instructions_.data(), static_cast<std::size_t>(instructionCount_)};
  }
  const std::vector<std::string>& strings() const { return strings_; }
  const std::vector<Define>& defines() const { return defines_; }
  const std::vector<Label>& labels() const { return labels_; }
  const std::vector<LabelReference>& labelReferences() const { return labelReferences_; }
  // The tokens of the line compiled last, after define substitution.
  const std::vector<std::string>& tokens() const { return tokens_; }
  // The operands of the statement line compiled last.
  const std::array<std::int32_t, kOperandSlots>& lineOperands() const { return lineOperands_; }

 private:
  void reset();
  void defineLine(std::string_view line, std::int32_t lineIndex, MessageSink& messages);
  void substituteDefines();
  std::string classifyTokens(std::int32_t lineIndex, MessageSink& messages);
  // The pattern part of one token; a placeholder stores its operand in `slot`. Nothing when a
  // number fails to convert, which ends the compilation.
  std::optional<TokenPart> classifyToken(const std::string& token, int slot, std::int32_t lineIndex,
                                         MessageSink& messages);
  void storeOperand(int slot, std::int32_t value);
  std::nullopt_t failConversion(std::string_view text, MessageSink& messages);
  void resolveLabels(std::span<const std::string> lines, MessageSink& messages);

  Grammar grammar_;
  std::int32_t result_ = kCompiled;
  std::int32_t instructionCount_ = 0;
  // Fixed, so that compiling allocates nothing for instructions.
  std::array<CompiledInstruction, kInstructionTableSize> instructions_{};
  std::array<std::int32_t, kOperandSlots> lineOperands_{};
  bool literalPlaceholder_ = false;  // the line holds "&V", "&C", "&S" or "&L" as a token
  std::vector<std::string> tokens_;
  std::vector<std::string> strings_;
  std::vector<Define> defines_;
  std::vector<Label> labels_;
  std::vector<LabelReference> labelReferences_;
};

}  // namespace sorvan::script
