#pragma once
// Reads a module command's bytes back into the frame the module would key: the header's frame
// parameters and the bits of the data bytes. The bytes come from outside (a catalogue file, the
// serial line), so every length is checked before it is used.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/signal/KeyedFrame.h"

namespace sorvan::signal {

struct CommandReading {
  std::optional<KeyedFrame> frame;
  std::string error;  // why the bytes are no frame command, when frame is empty
};

// Header bytes: 0x0E and the 14 parameter bytes.
inline constexpr std::size_t kCommandHeaderSize = 15;

// The frame parameters of the header bytes, in the fields the sender computed them in
// (remaining and the glitch bit word rebuilt from their bytes).
frame::FrameParameters parametersOfHeader(std::span<const std::uint8_t, kCommandHeaderSize> header);

// Needs the 0x0E start, a whole header, exactly dataCount data bytes after it, and a last bit
// inside the last data byte (or 0x0007 with no data). Values the module would refuse otherwise
// are not judged here.
CommandReading readCommand(std::span<const std::uint8_t> bytes);

}  // namespace sorvan::signal
