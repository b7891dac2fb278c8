#pragma once
// Finds a section of an ELF64 file by name and reads its contents. Every offset and size
// the file states is checked against the file before it is used, so a damaged or hostile
// file gives Invalid, never a read outside it.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/about/ByteSource.h"

namespace sorvan::about {

struct ElfSection {
  enum class Status {
    Found,    // `bytes` holds the section's contents
    Missing,  // a valid ELF64 file without such a section
    Invalid,  // not an ELF64 file, or one whose headers do not fit in the file
  };
  Status status = Status::Invalid;
  bool bigEndian = false;  // the file's byte order, for reading numbers inside the section
  std::string bytes;
};

// Larger sections are refused as Invalid: the sections read here are small notes, and a
// hostile size must not make a large allocation.
inline constexpr std::size_t kMaxSectionBytes = 65536;

ElfSection readElfSection(ByteSource& file, std::string_view name);

}  // namespace sorvan::about
