// The version texts read from ELF files: the build's own binary, damaged copies of it and
// small hand-made files.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "BuildVersion.h"
#include "core/about/BufferSource.h"
#include "core/about/TinyElf.h"
#include "core/about/VersionNote.h"
#include "core/about/VersionReading.h"
#include "core/text/Cp1252.h"

using namespace sorvan::about;
using sorvan::test::elfNote;
using sorvan::test::putUnsigned;
using sorvan::test::tinyElf;

namespace {

// Wraps the bytes in a BufferSource, so tests can hand the reader damaged or hand-made files held
// in memory.
VersionTexts read(std::string_view bytes) {
  BufferSource source(bytes);
  return readVersionTexts(source);
}

// Reads the running test binary through /proc/self/exe, which exists on Linux; the build places
// its version note in this file.
std::string ownFile() {
  std::ifstream in("/proc/self/exe", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Little-endian fields of the well-formed test binary, located independently of the reader.
std::uint64_t at(const std::string& elf, std::size_t offset, std::size_t width) {
  // Bytes are taken from the highest address down, which assembles a little-endian number: width 2
  // over the bytes 0x40 0x00 gives 0x0040 = 64.
  std::uint64_t value = 0;
  for (std::size_t i = width; i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(elf[offset + i]);
  return value;
}

// Uses e_shoff at 40, e_shnum at 60 and e_shstrndx at 62, with 64-byte section headers whose
// sh_offset lies at 24. Comparing the name together with its NUL rejects longer names that share
// the prefix. Returns npos when no section matches.
std::size_t sectionHeaderOf(const std::string& elf, std::string_view name) {
  const auto table = at(elf, 40, 8), count = at(elf, 60, 2), namesIndex = at(elf, 62, 2);
  const auto names = at(elf, table + namesIndex * 64 + 24, 8);
  const std::string wanted = std::string(name) + '\0';
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t header = table + i * 64;
    if (elf.compare(names + at(elf, header, 4), wanted.size(), wanted) == 0) return header;
  }
  return std::string::npos;
}

// The binary's FileVersion is the project version followed by a dot and a build number, so the
// shown version must start with this text and end in one to three digits.
const std::string kBuildPrefix = buildText(std::string(sorvan::test::kProjectVersion) + ".");

void expectBuildVersion(const VersionTexts& texts) {
  EXPECT_EQ(texts.source, VersionSource::FileNote);
  ASSERT_EQ(texts.version.substr(0, kBuildPrefix.size()), kBuildPrefix);
  EXPECT_TRUE(std::regex_match(texts.version.substr(kBuildPrefix.size()), std::regex("[0-9]{1,3}")))
      << texts.version;
  // The comment is expected in Windows-1252, converted from the UTF-8 comment the build wrote.
  EXPECT_EQ(texts.comment, sorvan::text::utf8ToCp1252(sorvan::test::kFileComment));
}

void expectUnreadable(const VersionTexts& texts) {
  EXPECT_EQ(texts.source, VersionSource::Unreadable);
  EXPECT_EQ(texts.version, "-");
  EXPECT_EQ(texts.comment, "-");
}

// With no note found, buildText of an empty version gives "  Build " and the comment stays empty.
void expectNoInformation(const VersionTexts& texts) {
  EXPECT_EQ(texts.source, VersionSource::NoInformation);
  EXPECT_EQ(texts.version, "  Build ");
  EXPECT_EQ(texts.comment, "");
}

}  // namespace

TEST(ElfVersion, OwnFileCarriesTheBuildsVersion) {
  expectBuildVersion(read(ownFile()));
}

TEST(ElfVersion, DamagedCopiesOfOwnFile) {
  const std::string original = ownFile();
  const std::size_t note = sectionHeaderOf(original, kVersionSection);
  ASSERT_NE(note, std::string::npos);
  // noteOffset is the note section's sh_offset; namesHeader is the header of the section-name
  // table; noteName is the file offset of the note section's own name inside that table.
  const std::size_t noteOffset = at(original, note + 24, 8);
  const std::size_t table = at(original, 40, 8);
  const std::size_t namesHeader = table + at(original, 62, 2) * 64;
  const std::size_t noteName = at(original, namesHeader + 24, 8) + at(original, note, 4);

  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
    bool readable;  // false: both texts "-"; true: a file without version information
  };
  // Cases marked false break the structure the reader must walk, so nothing can be trusted. Cases
  // marked true leave a well-formed file whose note simply is not found. "header cut" keeps 63
  // bytes, one short of the 64-byte header. "name table index out of range" sets e_shstrndx equal
  // to the section count, one past the last. "note without contents" sets the section type to 8,
  // SHT_NOBITS. "other owner" changes the first byte of the owner name, which sits 12 bytes into
  // the note.
  const Case cases[] = {
      {"empty", [](std::string& f) { f.clear(); }, false},
      {"header cut", [](std::string& f) { f.resize(63); }, false},
      {"cut in half", [](std::string& f) { f.resize(f.size() / 2); }, false},
      {"last byte cut", [](std::string& f) { f.pop_back(); }, false},
      {"not ELF", [](std::string& f) { f[1] = 'X'; }, false},
      {"32-bit class", [](std::string& f) { f[4] = 1; }, false},
      {"unknown byte order", [](std::string& f) { f[5] = 3; }, false},
      {"small header entries", [](std::string& f) { putUnsigned(f, 58, 32, 2); }, false},
      {"table past the end", [](std::string& f) { putUnsigned(f, 40, ~0ull - 8, 8); }, false},
      {"too many sections", [](std::string& f) { putUnsigned(f, 60, 0xfff0, 2); }, false},
      {"name table index out of range",
       [&](std::string& f) { putUnsigned(f, 62, at(f, 60, 2), 2); }, false},
      {"name table past the end",
       [&](std::string& f) { putUnsigned(f, namesHeader + 24, f.size(), 8); }, false},
      {"note past the end", [&](std::string& f) { putUnsigned(f, note + 24, f.size() - 4, 8); },
       false},
      {"note size huge", [&](std::string& f) { putUnsigned(f, note + 32, ~0ull, 8); }, false},
      {"note without contents", [&](std::string& f) { putUnsigned(f, note + 4, 8, 4); }, false},
      {"description past the section",
       [&](std::string& f) { putUnsigned(f, noteOffset + 4, 0x10000, 4); }, false},
      {"owner name past the section",
       [&](std::string& f) { putUnsigned(f, noteOffset, 0xfffffffe, 4); }, false},
      {"no section table", [](std::string& f) { putUnsigned(f, 40, 0, 8); }, true},
      {"section renamed", [&](std::string& f) { f[noteName + 11] = 'X'; }, true},
      {"name offset past the name table", [&](std::string& f) { putUnsigned(f, note, ~0u, 4); },
       true},
      {"other owner", [&](std::string& f) { f[noteOffset + 12] = 'T'; }, true},
      {"other note type", [&](std::string& f) { putUnsigned(f, noteOffset + 8, 2, 4); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh copy of the unchanged binary, so no damage carries over into
    // the next case.
    std::string file = original;
    c.damage(file);
    if (c.readable)
      expectNoInformation(read(file));
    else
      expectUnreadable(read(file));
  }
}

TEST(ElfVersion, HandMadeFiles) {
  using sorvan::test::TinySection;
  const std::string both = std::string("FileVersion=2.10.3.45") + '\0' + "Comments=Bench unit";
  const auto noteSection = [](const std::string& notes) {
    return std::vector<TinySection>{{".note.sorvan", notes}};
  };
  struct Case {
    const char* what;
    std::string file;
    const char* version;
    const char* comment;
  };
  const Case cases[] = {
      {"little-endian", tinyElf(noteSection(elfNote("Sorvan", 1, both))), "2.10  Build 45",
       "Bench unit"},
      {"big-endian", tinyElf(noteSection(elfNote("Sorvan", 1, both, true)), {.bigEndian = true}),
       "2.10  Build 45", "Bench unit"},
      {"extended numbering",
       tinyElf(noteSection(elfNote("Sorvan", 1, both)), {.extendedNumbering = true}),
       "2.10  Build 45", "Bench unit"},
      {"after another note",
       tinyElf(noteSection(elfNote("GNU", 1, "abc") + elfNote("Sorvan", 1, both))),
       "2.10  Build 45", "Bench unit"},
      {"among other sections",
       tinyElf({{".text", "\xc3", sorvan::test::kProgBits},
                {".note.sorvan.x", elfNote("Sorvan", 1, "FileVersion=9.9.9.9")},
                {".note.sorvan", elfNote("Sorvan", 1, both)}}),
       "2.10  Build 45", "Bench unit"},
      {"version only", tinyElf(noteSection(elfNote("Sorvan", 1, "FileVersion=1.5.0.7"))),
       "1.5  Build 7", ""},
      {"comment only", tinyElf(noteSection(elfNote("Sorvan", 1, "Comments=Only"))), "  Build ",
       "Only"},
      {"first value wins",
       tinyElf(noteSection(elfNote(
           "Sorvan", 1, std::string("FileVersion=1.0.0.1") + '\0' + "FileVersion=9.9.9.9"))),
       "1.0  Build 1", ""},
      {"UTF-8 comment", tinyElf(noteSection(elfNote("Sorvan", 1, "Comments=R\xC3\xA9glage"))),
       "  Build ", "R\xE9glage"},
      {"padding after the note", tinyElf(noteSection(elfNote("Sorvan", 1, both) + "\0\0\0\0")),
       "2.10  Build 45", "Bench unit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const VersionTexts texts = read(c.file);
    EXPECT_EQ(texts.source, VersionSource::FileNote);
    EXPECT_EQ(texts.version, c.version);
    EXPECT_EQ(texts.comment, c.comment);
  }
  // A file with no sections and a note section with no notes both count as files without
  // information.
  expectNoInformation(read(tinyElf({})));
  expectNoInformation(read(tinyElf(noteSection(""))));
  // Type 8 marks a section that holds no bytes in the file, which the reader treats like the
  // damaged copies.
  expectUnreadable(read(tinyElf({{".note.sorvan", elfNote("Sorvan", 1, both), 8}})));  // no bits
}
