#pragma once
// The script variables V0..V255 and the lines the variables list shows for them:
// "V3 = 12", or "V3 (Counter) = 12" when a define of the script has the value "V3".

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/script/Compiler.h"

namespace sorvan::script {

inline constexpr int kVariableCount = 256;

// They keep their values from one run to the next; all are 0 when the program starts.
using ScriptVariables = std::array<std::int32_t, kVariableCount>;

class VariableList {
 public:
  // Only the first define whose value is exactly "V" + i names variable i ("V00" names none).
  explicit VariableList(std::span<const Define> defines = {});

  // The line without its value: "V3 = " or "V3 (Counter) = ". `index` is 0..255.
  const std::string& prefix(int index) const;
  // The define's name that names variable `index`, empty when none does.
  const std::string& name(int index) const;
  std::string line(int index, std::int32_t value) const;
  std::vector<std::string> lines(const ScriptVariables& values) const;

 private:
  std::array<std::string, kVariableCount> names_;
  std::array<std::string, kVariableCount> prefixes_;
};

}  // namespace sorvan::script
