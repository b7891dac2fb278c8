/*
 * Keeps the script patterns as an ordered list of pattern texts with their opcodes, and fills a
 * grammar with the fixed statement set. A pattern is matched only by exact, whole-text equality
 * with the placeholder text that the compiler builds.
 */
#include "core/script/Grammar.h"

#include <utility>

#include "core/script/CompiledInstruction.h"

namespace sorvan::script {

void Grammar::addPattern(std::string pattern, std::int32_t opcode) {
  entries_.push_back({std::move(pattern), opcode});
}

std::optional<std::int32_t> Grammar::find(std::string_view pattern) const {
  for (const GrammarEntry& entry : entries_) {
    // The search is linear and the first equal entry wins, so a duplicate pattern added later is
    // never found.
    if (entry.pattern == pattern) return entry.opcode;
  }
  return std::nullopt;
}

const std::vector<GrammarEntry>& scriptStatements() {
  // The subtraction comes fifth with opcode 10: opcodes were numbered before it was added.
  static const std::vector<GrammarEntry> statements = {
      {"Delayms &C", kDelayMs},
      {"Send &S", kSend},
      {"&V = &C", kAssign},
      {"&V = &V + &C", kAdd},
      {"&V = &V - &C", kSubtract},
      {"If &V = &C Goto &L", kJumpIfEqual},
      {"If &V <> &C Goto &L", kJumpIfNotEqual},
      {"If &V > &C Goto &L", kJumpIfGreater},
      {"If &V < &C Goto &L", kJumpIfLess},
      {"If &V >= &C Goto &L", kJumpIfGreaterOrEqual},
      {"If &V <= &C Goto &L", kJumpIfLessOrEqual},
      {"Print &S", kPrint},
      {"Goto &L", kGoto},
  };
  return statements;
}

void registerScriptGrammar(Grammar& grammar) {
  // Only an empty grammar is filled, so a second call adds no duplicates, and a grammar that
  // already holds patterns receives none of these.
  if (!grammar.empty()) return;
  for (const GrammarEntry& entry : scriptStatements()) {
    grammar.addPattern(entry.pattern, entry.opcode);
  }
}

}  // namespace sorvan::script
