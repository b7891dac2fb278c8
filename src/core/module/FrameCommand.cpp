#include "core/module/FrameCommand.h"

#include <algorithm>
#include <cstdint>

#include "core/catalogue/FrameRecord.h"
#include "core/text/IntText.h"
#include "core/text/Substring.h"

namespace sorvan::module {

namespace {

// Command byte `index`, or 0 for a command too short to have it (hand-edited files).
std::int64_t byteAt(const std::vector<std::uint8_t>& command, std::size_t index) {
  return index < command.size() ? command[index] : 0;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> commandBytesFromRecord(std::string_view record) {
  if (text::pos("!4!", record) == 0 || text::pos("!5!", record) == 0) return std::nullopt;
  // Markers are taken in order: with the first "!5!" of the record, a bit index of 5
  // ("!3!5!4!") would leave no command text at all.
  const std::string digits = catalogue::frameRecordField(record, 4);
  const std::size_t count = digits.size() / 2;
  if (count == 0 || count > kMaxCommandBytes) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = text::hexDigitValue(digits[2 * i]);
    const int low = text::hexDigitValue(digits[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

int acknowledgementTimeLimit(const std::vector<std::uint8_t>& command, int bitStringLength,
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
