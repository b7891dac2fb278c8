/*
 * Builds, once per define list, the fixed text before each variable's value, so listing all 256
 * variables only appends numbers. The constructor fills names_ and prefixes_ together, and every
 * accessor reads them by index.
 */
#include "core/script/VariableList.h"

#include <cstddef>

namespace sorvan::script {

VariableList::VariableList(std::span<const Define> defines) {
  for (int i = 0; i < kVariableCount; ++i) {
    const std::string variable = "V" + std::to_string(i);
    std::string& prefix = prefixes_[static_cast<std::size_t>(i)];
    prefix = variable;
    for (const Define& define : defines) {
      // The match is exact string equality, so a define valued "v3" or " V3" names nothing. The
      // break keeps the first matching define.
      if (define.value == variable) {
        names_[static_cast<std::size_t>(i)] = define.name;
        prefix += " (" + define.name + ")";
        break;
      }
    }
    prefix += " = ";
  }
}

const std::string& VariableList::prefix(int index) const {
  // at() throws std::out_of_range for an index outside 0..255 instead of reading past the array.
  return prefixes_.at(static_cast<std::size_t>(index));
}

const std::string& VariableList::name(int index) const {
  return names_.at(static_cast<std::size_t>(index));
}

std::string VariableList::line(int index, std::int32_t value) const {
  return prefix(index) + std::to_string(value);
}

std::vector<std::string> VariableList::lines(const ScriptVariables& values) const {
  std::vector<std::string> result;
  result.reserve(kVariableCount);
  for (int i = 0; i < kVariableCount; ++i) {
    // Each line is the stored prefix plus the value: variable 3 holding -7 gives "V3 = -7", or "V3
    // (Counter) = -7" when named.
    result.push_back(line(i, values[static_cast<std::size_t>(i)]));
  }
  return result;
}

}  // namespace sorvan::script
