#pragma once
// The frame command as the transmission reads it from a catalogue record: field 4 turned
// into bytes, and the time the module is given to acknowledge it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sorvan::module {

// The largest frame command a transmission carries (its byte buffer).
inline constexpr std::size_t kMaxCommandBytes = 256;

// The bytes between the first "!4!" and the first "!5!", two hexadecimal digits each (an odd
// last digit is ignored). Empty optional when a marker is missing, no whole byte is there,
// a pair is not hexadecimal or the command exceeds kMaxCommandBytes: the record is
// refused with "Bad syntax".
std::optional<std::vector<std::uint8_t>> commandBytesFromRecord(std::string_view record);

// Whole seconds the module is given to acknowledge `command`: from the BitString length,
// command bytes 5 and 6 and the settle index. 1 s for a short frame without settle time.
int acknowledgementTimeLimit(const std::vector<std::uint8_t>& command, int bitStringLength,
                             int settleIndex);

}  // namespace sorvan::module
