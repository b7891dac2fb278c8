#include "core/module/FrameCommand.h"

#include <algorithm>
#include <cstdint>

#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace sorvan::module {

namespace {

// Command byte `index`, or 0 for a command too short to have it (hand-edited files).
std::int64_t byteAt(const catalogue::CommandBytes& command, std::size_t index) {
  return index < command.size() ? command[index] : 0;
}

}  // namespace

OutgoingFrame outgoingFrameOf(const std::string& record) {
  const catalogue::FrameRecordView view = catalogue::readFrameRecord(record);
  OutgoingFrame outgoing{view.command, 0, 0};
  if (view.command && view.command->size() >= 4) {
    const int settleWord = (*view.command)[2] * 256 + (*view.command)[3];
    outgoing.settleIndex = settleWord > 257 ? (settleWord - 257) / 100 : 0;
  }
  if (record.empty() || record.front() != 'T') return outgoing;
  const std::string bitItem = frame::itemText(frame::ValueList::Bit, view.settings.bitIndex);
  if (bitItem.empty()) return outgoing;
  const frame::EncodeResult encoded =
      frame::encodeFrame(view.settings.content, bitItem, outgoing.settleIndex);
  if (encoded.ok) outgoing.bitStringLength = static_cast<int>(encoded.bitString.size());
  return outgoing;
}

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
