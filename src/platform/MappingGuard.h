#pragma once
// Keeps a shared mapping from killing the process when the object under it shrinks. Another
// process can truncate a shared memory object at any time; touching the pages past its new end
// then raises SIGBUS. While a guard is alive, such a fault inside its range replaces the whole
// mapping with private zero pages (the access is retried and succeeds), marks the guard lost
// and writes one line to stderr. Faults elsewhere go on to the handler that was there before.

#include <atomic>
#include <cstddef>

namespace sorvan::platform {

class MappingGuard {
 public:
  // `base` and `size` as given to and returned by mmap. Throws std::length_error when too many
  // guards are alive at once.
  MappingGuard(void* base, std::size_t size);
  ~MappingGuard();
  MappingGuard(const MappingGuard&) = delete;
  MappingGuard& operator=(const MappingGuard&) = delete;

  // True once the mapping has been replaced: what is read there since is no longer shared.
  bool lost() const;

 private:
  int slot_;
};

}  // namespace sorvan::platform
