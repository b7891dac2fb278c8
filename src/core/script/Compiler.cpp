/*
 * Compiles a script line by line into a fixed instruction table. compileScript resets the tables,
 * then hands each line to compileLine, which scans it, records defines and labels, substitutes
 * defines and classifies the tokens into a pattern text. compileScript looks that pattern up in
 * the grammar and stores an instruction built from lineOperands_. classifyTokens sets
 * lineOperands_ and literalPlaceholder_, and they are read right after it for the same line. Label
 * references are saved with an encoded place and patched by resolveLabels after the last line.
 */
#include "core/script/Compiler.h"

#include <optional>
#include <utility>

#include "core/script/Scanner.h"
#include "core/script/ScriptMessages.h"
#include "core/script/TokenRules.h"

namespace sorvan::script {

namespace {

constexpr std::string_view kDefineKeyword = "#define";
// For example, instruction 3 and slot 2 give 3 * 8 + 2 = 26; resolveLabels gets them back with / 8
// and % 8.
constexpr int kSlotsPerInstruction = 8;  // a label reference's place: index * 8 + slot

bool isPlaceholderText(std::string_view token) {
  return token == "&V" || token == "&C" || token == "&S" || token == "&L";
}

bool endsWithColon(std::string_view token) {
  return !token.empty() && token.back() == ':';
}

// An empty token stays empty instead of underflowing the length.
std::string_view withoutLast(std::string_view token) {
  return token.substr(0, token.empty() ? 0 : token.size() - 1);
}

}  // namespace

void Compiler::addPattern(std::string pattern, std::int32_t opcode) {
  grammar_.addPattern(std::move(pattern), opcode);
}

void Compiler::reset() {
  result_ = kCompiled;
  instructionCount_ = 0;
  defines_.clear();
  labels_.clear();
  labelReferences_.clear();
  strings_.clear();
}

std::int32_t Compiler::compileScript(std::span<const std::string> lines, MessageSink& messages) {
  reset();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto lineIndex = static_cast<std::int32_t>(i);
    const std::string pattern = compileLine(lines[i], lineIndex, messages);
    // A bad number stops at once. A failed conversion also leaves the pattern empty, so this check
    // must come before the empty-pattern skip.
    if (result_ == kBadNumber) break;
    if (pattern.empty()) continue;
    // A placeholder typed as a token would pass for an operand the line does not have.
    const std::optional<std::int32_t> opcode =
        literalPlaceholder_ ? std::nullopt : grammar_.find(pattern);
    if (!opcode) {
      messages.showMessage(syntaxErrorMessage(lineIndex + 1, lines[i]));
      result_ = kSyntaxError;
      break;
    }
    // With a table of 2048, at most 2047 instructions are stored; the statement that would be the
    // 2048th fails.
    if (instructionCount_ == kMaxInstructions) {
      messages.showMessage(instructionLimitMessage());
      result_ = kTooManyInstructions;
      break;
    }
    instructions_[static_cast<std::size_t>(instructionCount_)] = {*opcode, lineIndex,
                                                                  lineOperands_};
    ++instructionCount_;
  }
  // A define error does not stop the lines, but the script is not resolved or run.
  if (result_ == kCompiled) resolveLabels(lines, messages);
  return result_;
}

std::string Compiler::compileLine(std::string_view line, std::int32_t lineIndex,
                                  MessageSink& messages) {
  scanLine(line, tokens_);
  if (tokens_.empty()) return {};
  if (tokens_.front() == kDefineKeyword) {
    defineLine(line, lineIndex, messages);
    return {};
  }
  // The label takes instructionCount_, the index the next instruction will get. A label after the
  // last statement points one past the end, which ends a run when jumped to.
  if (endsWithColon(tokens_.front())) {
    // Whatever follows a label on its line is ignored.
    labels_.push_back({std::string(withoutLast(tokens_.front())), instructionCount_});
    return {};
  }
  substituteDefines();
  return classifyTokens(lineIndex, messages);
}

void Compiler::defineLine(std::string_view line, std::int32_t lineIndex, MessageSink& messages) {
  // Exactly "#define NAME VALUE" is accepted; any other token count is an error.
  if (tokens_.size() == 3) {
    defines_.push_back({tokens_[1], tokens_[2]});
    return;
  }
  // The message shows the line as scanned, with the blank that closes its last word.
  messages.showMessage(defineErrorMessage(lineIndex + 1, std::string(line) + " "));
  // Only the result is set, so compileScript keeps compiling the following lines.
  result_ = kDefineError;
}

void Compiler::substituteDefines() {
  // The last definition of a name wins, and a substituted value is never looked up again.
  for (std::string& token : tokens_) {
    const Define* match = nullptr;
    for (const Define& define : defines_) {
      // There is no break, so a later define with the same name replaces the match.
      if (define.name == token) match = &define;
    }
    if (match != nullptr) token = match->value;
  }
}

std::string Compiler::classifyTokens(std::int32_t lineIndex, MessageSink& messages) {
  // These are cleared on every statement line, because define and label lines return before
  // reaching here and leave the previous line's values.
  lineOperands_ = {};
  literalPlaceholder_ = false;
  int slot = 0;
  std::string pattern;
  for (const std::string& token : tokens_) {
    // slot counts the placeholders seen so far. In "If V1 = 5 Goto L:", V1 takes slot 0, 5 takes
    // slot 1 and L: takes slot 2.
    const std::optional<TokenPart> part = classifyToken(token, slot, lineIndex, messages);
    if (!part) return {};
    if (part->placeholder) ++slot;
    if (!pattern.empty()) pattern += ' ';
    pattern += part->text;
  }
  return pattern;
}

std::optional<Compiler::TokenPart> Compiler::classifyToken(const std::string& token, int slot,
                                                           std::int32_t lineIndex,
                                                           MessageSink& messages) {
  if (isVariable(token)) {
    const auto number = variableNumber(token);
    // The message shows the variable's text without its first character.
    if (!number) return failConversion(std::string_view(token).substr(1), messages);
    storeOperand(slot, *number);
    return TokenPart{"&V", true};
  }
  if (endsWithColon(token)) {
    // The place uses the index this line's instruction will get once the grammar accepts it.
    labelReferences_.push_back({std::string(withoutLast(token)), lineIndex,
                                instructionCount_ * kSlotsPerInstruction + slot});
    // -1 holds the slot until resolveLabels writes the label's instruction index.
    storeOperand(slot, -1);
    return TokenPart{"&L", true};
  }
  if (token.front() == '"') {
    // The index is taken before the push, so it equals the string's position in strings_.
    storeOperand(slot, static_cast<std::int32_t>(strings_.size()));
    // The first and last characters are dropped as quotes; a token of one character gives an empty
    // string.
    strings_.push_back(token.size() >= 2 ? token.substr(1, token.size() - 2) : std::string());
    return TokenPart{"&S", true};
  }
  if (isHexConstant(token)) {
    storeOperand(slot, hexValue(token));
    return TokenPart{"&C", true};
  }
  if (token == "-") return TokenPart{"-", false};  // subtraction; "-5" is a constant
  if (isDecimalConstant(token)) {
    const auto value = decimalValue(token);
    if (!value) return failConversion(token, messages);
    storeOperand(slot, *value);
    return TokenPart{"&C", true};
  }
  if (isBinaryConstant(token)) {
    storeOperand(slot, binaryValue(token));
    return TokenPart{"&C", true};
  }
  // Keywords and operators such as "If", "=" and "Goto" stand as themselves in the pattern.
  literalPlaceholder_ = literalPlaceholder_ || isPlaceholderText(token);
  return TokenPart{token, false};
}

void Compiler::storeOperand(int slot, std::int32_t value) {
  // Operands beyond the fourth are not kept; no pattern has that many.
  if (slot < kOperandSlots) lineOperands_[static_cast<std::size_t>(slot)] = value;
}

std::nullopt_t Compiler::failConversion(std::string_view text, MessageSink& messages) {
  messages.showMessage(badIntegerMessage(text));
  result_ = kBadNumber;
  return std::nullopt;
}

void Compiler::resolveLabels(std::span<const std::string> lines, MessageSink& messages) {
  for (const LabelReference& reference : labelReferences_) {
    const Label* found = nullptr;
    for (const Label& label : labels_) {
      if (label.name == reference.name) {
        found = &label;  // a label defined twice: the first definition wins
        break;
      }
    }
    // The first unknown label stops resolution. The line text is looked up only when the line
    // index is in range.
    if (found == nullptr) {
      const auto line = static_cast<std::size_t>(reference.sourceLine);
      messages.showMessage(
          labelNotFoundMessage(reference.sourceLine + 1, line < lines.size() ? lines[line] : ""));
      result_ = kLabelNotFound;
      return;
    }
    const auto index = static_cast<std::size_t>(reference.operandSlot / kSlotsPerInstruction);
    const auto slot = static_cast<std::size_t>(reference.operandSlot % kSlotsPerInstruction);
    // The decoded place is written only when it lies inside the table and the operand array.
    if (index < instructions_.size() && slot < kOperandSlots) {
      instructions_[index].operands[slot] = found->instructionIndex;
    }
  }
}

}  // namespace sorvan::script
