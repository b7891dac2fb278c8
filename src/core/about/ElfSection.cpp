#include "core/about/ElfSection.h"

#include <cstdint>
#include <optional>

#include "core/about/ByteOrder.h"

namespace sorvan::about {
namespace {

using Status = ElfSection::Status;

constexpr std::string_view kMagic = "\177ELF";
constexpr std::size_t kFileHeaderSize = 64;
constexpr std::size_t kSectionHeaderSize = 64;
constexpr unsigned char kClass64 = 2;
constexpr unsigned char kLittleEndian = 1;
constexpr unsigned char kBigEndian = 2;
constexpr unsigned char kCurrentVersion = 1;
constexpr std::uint32_t kNoBits = 8;              // SHT_NOBITS: no contents in the file
constexpr std::uint64_t kExtendedIndex = 0xffff;  // SHN_XINDEX: the index is in section 0

ElfSection without(Status status) {
  ElfSection result;
  result.status = status;
  return result;
}

struct SectionHeader {
  std::uint64_t name = 0;
  std::uint64_t type = 0;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint64_t link = 0;
};

class ElfFile {
 public:
  explicit ElfFile(ByteSource& file) : file_(file) {}

  ElfSection find(std::string_view name);

 private:
  bool readFileHeader();
  bool locateTable();
  std::optional<SectionHeader> section(std::uint64_t index);
  bool fitsInFile(const SectionHeader& h) const;
  bool hasName(const SectionHeader& h, const SectionHeader& names, std::string_view name);
  ElfSection contents(const SectionHeader& h);
  std::uint64_t field(const std::string& bytes, std::size_t at, std::size_t width) const {
    return unsignedAt(bytes, at, width, bigEndian_);
  }

  ByteSource& file_;
  bool bigEndian_ = false;
  std::uint64_t tableOffset_ = 0;
  std::uint64_t entrySize_ = 0;
  std::uint64_t count_ = 0;
  std::uint64_t namesIndex_ = 0;
};

bool ElfFile::readFileHeader() {
  std::string h;
  if (!file_.read(0, kFileHeaderSize, h)) return false;
  if (h.compare(0, kMagic.size(), kMagic) != 0) return false;
  const auto data = static_cast<unsigned char>(h[5]);
  if (static_cast<unsigned char>(h[4]) != kClass64) return false;
  if (data != kLittleEndian && data != kBigEndian) return false;
  if (static_cast<unsigned char>(h[6]) != kCurrentVersion) return false;
  bigEndian_ = data == kBigEndian;
  tableOffset_ = field(h, 40, 8);
  entrySize_ = field(h, 58, 2);
  count_ = field(h, 60, 2);
  namesIndex_ = field(h, 62, 2);
  return true;
}

// With more sections than the header's fields hold, section 0 carries the count (sh_size)
// and the index of the name table (sh_link).
bool ElfFile::locateTable() {
  if (entrySize_ < kSectionHeaderSize || tableOffset_ >= file_.size()) return false;
  const std::uint64_t room = (file_.size() - tableOffset_) / entrySize_;
  if (room == 0) return false;
  if (count_ == 0 || namesIndex_ == kExtendedIndex) {
    const std::uint64_t declared = count_;
    count_ = 1;
    const auto first = section(0);
    if (!first) return false;
    if (declared == 0) count_ = first->size;
    if (namesIndex_ == kExtendedIndex) namesIndex_ = first->link;
  }
  return count_ <= room;
}

std::optional<SectionHeader> ElfFile::section(std::uint64_t index) {
  std::string bytes;
  if (index >= count_ || !file_.read(tableOffset_ + index * entrySize_, kSectionHeaderSize, bytes))
    return std::nullopt;
  SectionHeader h;
  h.name = field(bytes, 0, 4);
  h.type = field(bytes, 4, 4);
  h.offset = field(bytes, 24, 8);
  h.size = field(bytes, 32, 8);
  h.link = field(bytes, 40, 4);
  return h;
}

bool ElfFile::fitsInFile(const SectionHeader& h) const {
  return h.type != kNoBits && h.offset <= file_.size() && h.size <= file_.size() - h.offset;
}

bool ElfFile::hasName(const SectionHeader& h, const SectionHeader& names, std::string_view name) {
  if (h.name >= names.size || names.size - h.name < name.size() + 1) return false;
  std::string stored;
  if (!file_.read(names.offset + h.name, name.size() + 1, stored)) return false;
  return std::string_view(stored).substr(0, name.size()) == name && stored.back() == '\0';
}

ElfSection ElfFile::contents(const SectionHeader& h) {
  ElfSection result;
  if (!fitsInFile(h) || h.size > kMaxSectionBytes) return result;
  if (!file_.read(h.offset, static_cast<std::size_t>(h.size), result.bytes)) return result;
  result.status = Status::Found;
  result.bigEndian = bigEndian_;
  return result;
}

ElfSection ElfFile::find(std::string_view name) {
  if (!readFileHeader()) return without(Status::Invalid);
  if (tableOffset_ == 0) return without(Status::Missing);  // no section table at all
  if (!locateTable()) return without(Status::Invalid);
  if (namesIndex_ == 0) return without(Status::Missing);  // sections without names
  const auto names = section(namesIndex_);
  if (!names || !fitsInFile(*names)) return without(Status::Invalid);
  for (std::uint64_t i = 0; i < count_; ++i) {
    const auto h = section(i);
    if (!h) return without(Status::Invalid);
    if (hasName(*h, *names, name)) return contents(*h);
  }
  return without(Status::Missing);
}

}  // namespace

ElfSection readElfSection(ByteSource& file, std::string_view name) {
  return ElfFile(file).find(name);
}

}  // namespace sorvan::about
