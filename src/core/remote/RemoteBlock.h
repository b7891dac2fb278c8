#pragma once
// The shared block a controlling program writes commands into, as this process has it mapped.
// The platform maps the real block; tests and the fuzz target hand in plain memory.

#include <span>

namespace sorvan::remote {

class RemoteBlock {
 public:
  virtual ~RemoteBlock() = default;
  // The whole block, as large as it really is (possibly 0 bytes). Another process may change
  // these bytes at any time: read them only through the block protocol (BlockProtocol.h).
  virtual std::span<unsigned char> bytes() = 0;
};

}  // namespace sorvan::remote
