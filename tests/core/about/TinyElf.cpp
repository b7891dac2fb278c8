/*
 * Builds small ELF64 images in memory, in either byte order. tinyElf places each given section
 * after the 64-byte file header, starting each one at a multiple of 8. It then adds a string table
 * of section names, and after that the section header table. The file header is written last,
 * because it needs the table's offset and count. putUnsigned writes every multi-byte field;
 * elfNote uses it to build note records that tests put into sections.
 */
#include "core/about/TinyElf.h"

namespace sorvan::test {
namespace {

constexpr std::size_t kFileHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;

// Rounds the size up to the next multiple and pads with zeros: 13 bytes with alignment 8 become
// 16, while 16 stays 16.
void alignTo(std::string& bytes, std::size_t alignment) {
  bytes.resize((bytes.size() + alignment - 1) / alignment * alignment, '\0');
}

struct Placed {
  std::uint64_t name, type, offset, size, link;
};

std::string fileHeader(std::uint64_t tableOffset, std::uint64_t count, std::uint64_t namesIndex,
                       bool bigEndian) {
  std::string h(kFileHeaderSize, '\0');
  h.replace(0, 4, "\177ELF");
  h[4] = 2;                              // 64-bit
  h[5] = bigEndian ? 2 : 1;              // byte order
  h[6] = 1;                              // version
  putUnsigned(h, 16, 2, 2, bigEndian);   // executable
  putUnsigned(h, 18, 62, 2, bigEndian);  // x86-64
  putUnsigned(h, 20, 1, 4, bigEndian);
  putUnsigned(h, 40, tableOffset, 8, bigEndian);
  putUnsigned(h, 52, kFileHeaderSize, 2, bigEndian);
  putUnsigned(h, 58, kSectionHeaderSize, 2, bigEndian);
  putUnsigned(h, 60, count, 2, bigEndian);
  putUnsigned(h, 62, namesIndex, 2, bigEndian);
  return h;
}

std::string sectionHeader(const Placed& s, bool bigEndian) {
  std::string h(kSectionHeaderSize, '\0');
  putUnsigned(h, 0, s.name, 4, bigEndian);
  putUnsigned(h, 4, s.type, 4, bigEndian);
  putUnsigned(h, 24, s.offset, 8, bigEndian);
  putUnsigned(h, 32, s.size, 8, bigEndian);
  putUnsigned(h, 40, s.link, 4, bigEndian);
  return h;
}

}  // namespace

void putUnsigned(std::string& bytes, std::size_t at, std::uint64_t value, std::size_t width,
                 bool bigEndian) {
  // Grows the string with zeros when the field reaches past its end, so a note can be built field
  // by field from an empty string.
  if (bytes.size() < at + width) bytes.resize(at + width, '\0');
  for (std::size_t i = 0; i < width; ++i) {
    // Byte i of the value, counted from the least significant, goes to at + i in little-endian
    // order and is mirrored in big-endian order: 0x0102 in width 2 big-endian gives 01 02.
    const std::size_t index = bigEndian ? at + width - 1 - i : at + i;
    bytes[index] = static_cast<char>((value >> (8 * i)) & 0xff);
  }
}

std::string elfNote(std::string_view owner, std::uint32_t type, std::string_view description,
                    bool bigEndian) {
  std::string note;
  // The owner size counts its terminating NUL: "Sorvan" gives 7, which is then padded to 8.
  putUnsigned(note, 0, owner.size() + 1, 4, bigEndian);
  putUnsigned(note, 4, description.size(), 4, bigEndian);
  putUnsigned(note, 8, type, 4, bigEndian);
  note.append(owner);
  note.push_back('\0');
  alignTo(note, 4);
  note.append(description);
  alignTo(note, 4);
  return note;
}

std::string tinyElf(const std::vector<TinySection>& sections, TinyElfForm form) {
  std::string body(kFileHeaderSize, '\0');
  std::string names(1, '\0');
  // Index 0 is the null section that ELF requires, so the given sections start at index 1.
  std::vector<Placed> placed{{0, 0, 0, 0, 0}};
  for (const auto& s : sections) {
    alignTo(body, 8);
    placed.push_back({names.size(), s.type, body.size(), s.bytes.size(), 0});
    names += s.name + '\0';
    body += s.bytes;
  }
  const std::uint64_t namesIndex = placed.size();
  // The name table's own name is added after its offset is recorded, and its size is set
  // afterwards, so that size includes ".shstrtab".
  placed.push_back({names.size(), 3, body.size(), 0, 0});  // string table
  names += std::string(".shstrtab") + '\0';
  placed.back().size = names.size();
  body += names;
  alignTo(body, 8);

  const std::uint64_t tableOffset = body.size();
  const std::uint64_t count = placed.size();
  // In extended numbering the file header holds count 0 and the name-table index 0xffff, and the
  // real values move to section 0's size and link fields.
  if (form.extendedNumbering) {
    placed[0].size = count;
    placed[0].link = namesIndex;
  }
  for (const auto& p : placed) body += sectionHeader(p, form.bigEndian);
  body.replace(0, kFileHeaderSize,
               fileHeader(tableOffset, form.extendedNumbering ? 0 : count,
                          form.extendedNumbering ? 0xffff : namesIndex, form.bigEndian));
  return body;
}

}  // namespace sorvan::test
