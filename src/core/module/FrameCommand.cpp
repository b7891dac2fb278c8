#include "core/module/FrameCommand.h"

#include <algorithm>
#include <cstdint>

namespace sorvan::module {

namespace {

// Command byte `index`, or 0 for a command too short to have it (hand-edited files).
std::int64_t byteAt(const catalogue::CommandBytes& command, std::size_t index) {
  return index < command.size() ? command[index] : 0;
}

}  // namespace

int acknowledgementTimeLimit(const catalogue::CommandBytes& command, int bitStringLength,
                             int settleIndex) {
  // Negative inputs cannot come from a frame panel; they count as nothing rather than
  // shortening the wait below one second.
  const std::int64_t length = std::max(bitStringLength, 0);
  const std::int64_t settleIdx = std::max(settleIndex, 0);
  const std::int64_t b5 = byteAt(command, 5);
  const std::int64_t b6 = byteAt(command, 6);
  const std::int64_t onAir = (length * (b5 * b6) + 500000) / 1000000;
  const std::int64_t settle = (settleIdx * b6) / 10000;
  return static_cast<int>(onAir + settle + 1);
}

}  // namespace sorvan::module
