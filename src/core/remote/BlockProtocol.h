#pragma once
// The layout of the shared block and its handshake. Byte 0 is the command flag: the
// controlling program writes the command text from offset 1, zero byte included, and then sets
// the flag to 1; the reply goes to the same place, and the flag goes back to 0 only after it.
// The flag is read with acquire and written with release ordering, so neither side sees the
// flag before the text that goes with it.
//
// Another process may change the block at any moment, even while it is read: every byte is
// read once, into a copy, and no access leaves the block whatever its contents and size.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sorvan::remote {

inline constexpr unsigned char kCommandWaiting = 1;
inline constexpr unsigned char kNothingWaiting = 0;
// The longest command text taken from the block; the rest of a longer one is ignored.
inline constexpr std::size_t kMaxCommandLength = 1027;

// The command text when the flag reads 1: the bytes from offset 1 up to the first zero byte,
// the end of the block or kMaxCommandLength characters, whichever comes first. Empty optional
// when no command is waiting. The block is not changed.
std::optional<std::string> readCommand(std::span<unsigned char> block);

// True when the flag reads 1: the cheap look an idle poll takes before anything else.
bool commandWaiting(std::span<unsigned char> block);

// Writes `reply` and a zero byte from offset 1, cut to what the block holds, then the flag 0.
// A block of one byte gets the flag only; an empty block is left alone.
void writeReply(std::span<unsigned char> block, std::string_view reply);

}  // namespace sorvan::remote
