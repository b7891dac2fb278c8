#pragma once
// Unsigned numbers stored in a file in either byte order.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sorvan::about {

// The `width`-byte number at `at`; 0 when it lies outside `bytes` (callers check bounds
// first, this only keeps a slip from reading past the buffer).
inline std::uint64_t unsignedAt(std::string_view bytes, std::size_t at, std::size_t width,
                                bool bigEndian) {
  if (width > 8 || at > bytes.size() || width > bytes.size() - at) return 0;
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    const std::size_t index = bigEndian ? at + i : at + width - 1 - i;
    value = (value << 8) | static_cast<unsigned char>(bytes[index]);
  }
  return value;
}

}  // namespace sorvan::about
