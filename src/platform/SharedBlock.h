#pragma once
// The shared block a controlling program creates for Sorvan (POSIX shared memory, "/" + the
// program's base name + "SM"). Sorvan only ever opens an existing block, and refuses one that
// another user owns or that group or others may write. It holds a shared lock on the block
// while it runs, so a controlling program can tell a block a live Sorvan serves from a stale one
// left behind.

#include <memory>
#include <ostream>
#include <string>

#include "core/remote/RemoteBlock.h"
#include "platform/MappingGuard.h"

namespace sorvan::platform {

class SharedBlock final : public remote::RemoteBlock {
 public:
  // Opens and maps the whole block `name` ("/sorvanSM"). Null when there is none or it cannot
  // be mapped (`refusal` empty), or when it is refused (`refusal` says why).
  static std::unique_ptr<SharedBlock> open(const std::string& name, std::string& refusal);
  // The block of the running program file; a refusal is told in one line on `errors`.
  static std::unique_ptr<SharedBlock> openForThisProgram(std::ostream& errors);
  // "/" + the block name of a program file.
  static std::string nameFor(const std::string& programFile);

  ~SharedBlock() override;
  SharedBlock(const SharedBlock&) = delete;
  SharedBlock& operator=(const SharedBlock&) = delete;

  std::span<unsigned char> bytes() override;
  const std::string& name() const { return name_; }
  // True once another process shrank the block under the mapping; the bytes are then private
  // zeros, so no command comes any more.
  bool lost() const { return guard_.lost(); }

 private:
  SharedBlock(std::string name, int fd, unsigned char* view, std::size_t size);

  std::string name_;
  int fd_;
  unsigned char* view_;
  std::size_t size_;
  MappingGuard guard_;
};

}  // namespace sorvan::platform
