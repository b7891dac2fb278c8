#pragma once
// Random access to the bytes of a file, so a parser reads only the parts it needs: a file on
// disk in platform code, a buffer in tests and fuzzing.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sorvan::about {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Exactly `count` bytes from `offset` into `out`; false when they are not all there.
  virtual bool read(std::uint64_t offset, std::size_t count, std::string& out) = 0;
};

}  // namespace sorvan::about
