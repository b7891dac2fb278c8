#pragma once
// Small hand-made ELF64 files for the version reader's tests: the byte orders and section
// numbering forms that the build's own binaries do not show.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::test {

inline constexpr std::uint32_t kProgBits = 1;
inline constexpr std::uint32_t kNote = 7;

struct TinySection {
  std::string name;
  std::string bytes;
  std::uint32_t type = kNote;
};

struct TinyElfForm {
  bool bigEndian = false;
  // The section count and the name table's index kept in section 0, as files with very many
  // sections do.
  bool extendedNumbering = false;
};

// An ELF64 file holding `sections` after the null section, then the name table.
std::string tinyElf(const std::vector<TinySection>& sections, TinyElfForm form = {});

// One ELF note: owner, description and type, each padded to 4 bytes.
std::string elfNote(std::string_view owner, std::uint32_t type, std::string_view description,
                    bool bigEndian = false);

// Writes `value` as a `width`-byte number at `at`, growing `bytes` when needed.
void putUnsigned(std::string& bytes, std::size_t at, std::uint64_t value, std::size_t width,
                 bool bigEndian = false);

}  // namespace sorvan::test
