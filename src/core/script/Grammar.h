#pragma once
// The statements a script may hold: patterns such as "If &V < &C Goto &L" with their opcodes,
// looked up in the order they were added.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::script {

struct GrammarEntry {
  std::string pattern;
  std::int32_t opcode = 0;
};

class Grammar {
 public:
  void addPattern(std::string pattern, std::int32_t opcode);
  // The opcode of the first entry whose pattern equals `pattern` exactly.
  std::optional<std::int32_t> find(std::string_view pattern) const;

  const std::vector<GrammarEntry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<GrammarEntry> entries_;
};

// The script language's 13 statements in their registration order.
const std::vector<GrammarEntry>& scriptStatements();

// Adds the 13 statements when `grammar` is still empty; a filled grammar is left alone.
void registerScriptGrammar(Grammar& grammar);

}  // namespace sorvan::script
