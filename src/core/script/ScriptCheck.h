#pragma once
// The check every Test, F9 and run performs: register the grammar once, compile, then require
// every variable number, constant and delay to lie in its interval and every sent frame to be
// in the catalogue. A Send's first operand then holds the frame's catalogue position.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/host/MessageSink.h"
#include "core/script/Compiler.h"

namespace sorvan::script {

// Result codes of the check beyond the compiler's.
enum CheckResult : std::int32_t {
  kValueOutOfRange = 10,
  kFrameNotFound = 11,
};

struct ValueRange {
  std::int32_t low;
  std::int32_t high;
};

inline constexpr ValueRange kVariableRange{0, 255};
inline constexpr ValueRange kConstantRange{-10000000, 10000000};
inline constexpr ValueRange kDelayRange{0, 10000000};

// True when `value` lies outside low..high: the interval message for `sourceLine` (0-based)
// is then shown and `result` set to kValueOutOfRange. Otherwise nothing changes.
bool checkValueRange(std::int32_t value, std::int32_t low, std::int32_t high,
                     std::int32_t sourceLine, std::int32_t& result, MessageSink& messages);

// Checks the compiled instructions in order against `records` (the catalogue in list order);
// the first failure shows its message and ends the check. Returns 0, 10 or 11.
std::int32_t checkInstructions(Compiler& compiler, std::span<const std::string> records,
                               MessageSink& messages);

// Registers the grammar if the compiler has none, compiles `lines` and checks the result.
// Returns 0 when the script may run, otherwise the first error's code.
std::int32_t checkScript(Compiler& compiler, std::span<const std::string> lines,
                         std::span<const std::string> records, MessageSink& messages);

// What the status bar's third panel shows after a check.
std::string_view checkStatusText(std::int32_t result);

}  // namespace sorvan::script
