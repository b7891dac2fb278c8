#include "core/remote/BlockProtocol.h"

#include <algorithm>
#include <atomic>

namespace sorvan::remote {

namespace {

unsigned char loadFlag(unsigned char& flag) {
  return std::atomic_ref<unsigned char>(flag).load(std::memory_order_acquire);
}

// Relaxed atomic accesses: the other process may write the same bytes meanwhile, and the flag's
// acquire and release order them against the handshake.
unsigned char loadByte(unsigned char& byte) {
  return std::atomic_ref<unsigned char>(byte).load(std::memory_order_relaxed);
}

void storeByte(unsigned char& byte, unsigned char value) {
  std::atomic_ref<unsigned char>(byte).store(value, std::memory_order_relaxed);
}

}  // namespace

bool commandWaiting(std::span<unsigned char> block) {
  return !block.empty() && loadFlag(block[0]) == kCommandWaiting;
}

std::optional<std::string> readCommand(std::span<unsigned char> block) {
  if (!commandWaiting(block)) return std::nullopt;
  const std::size_t limit = std::min(block.size() - 1, kMaxCommandLength);
  std::string text;
  text.reserve(limit);
  for (std::size_t i = 1; i <= limit; ++i) {
    const unsigned char c = loadByte(block[i]);
    if (c == 0) break;
    text.push_back(static_cast<char>(c));
  }
  // A controlling program that gives up on a command takes the flag back and may write its
  // next command over the text while it is being copied: such a mix of two commands is
  // dropped, and the next read sees the new command whole.
  std::atomic_thread_fence(std::memory_order_acquire);
  if (!commandWaiting(block)) return std::nullopt;
  return text;
}

void writeReply(std::span<unsigned char> block, std::string_view reply) {
  if (block.empty()) return;
  if (block.size() >= 2) {
    const std::size_t length = std::min(reply.size(), block.size() - 2);
    for (std::size_t i = 0; i < length; ++i) {
      storeByte(block[1 + i], static_cast<unsigned char>(reply[i]));
    }
    storeByte(block[1 + length], 0);
  }
  std::atomic_ref<unsigned char>(block[0]).store(kNothingWaiting, std::memory_order_release);
}

}  // namespace sorvan::remote
