#pragma once
// A frame on its way to the module: the command bytes read from its record, and the time the
// module is given to acknowledge it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/FrameRecord.h"

namespace sorvan::module {

struct OutgoingFrame {
  // From FrameRecordView::command; none: the record is refused with "Bad syntax".
  std::optional<catalogue::CommandBytes> command;
  // What the acknowledgement time limit is computed from: the length of the frame's
  // BitString and its settle-time index.
  int bitStringLength = 0;
  int settleIndex = 0;
};

// A record read once on its way to the module: its command bytes, and the timing inputs the
// frame panel shows for it, computed from the record itself so the time limit fits the frame
// that is sent whatever the panel shows (a script's Send): the settle index from the
// command's settle word, and the length of the BitString its content encodes to (0 when it
// does not encode, or for a record that is no frame).
OutgoingFrame outgoingFrameOf(const std::string& record);

// Whole seconds the module is given to acknowledge `command`: from the BitString length,
// command bytes 5 and 6 and the settle index. 1 s for a short frame without settle time.
int acknowledgementTimeLimit(const catalogue::CommandBytes& command, int bitStringLength,
                             int settleIndex);

}  // namespace sorvan::module
