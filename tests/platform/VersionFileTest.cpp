// The version texts of program files on disk.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "BuildVersion.h"
#include "core/about/VersionText.h"
#include "core/text/Cp1252.h"
#include "platform/VersionFile.h"

namespace fs = std::filesystem;
using namespace sorvan::about;
using sorvan::platform::readVersionTexts;

namespace {

// Compares field by field the three members these tests check: version, comment and source.
bool sameTexts(const VersionTexts& a, const VersionTexts& b) {
  return a.version == b.version && a.comment == b.comment && a.source == b.source;
}

}  // namespace

TEST(VersionFile, RunningProgramReadsItsOwnNote) {
  const VersionTexts own = sorvan::platform::programVersionTexts();
  EXPECT_EQ(own.source, VersionSource::FileNote);
  const std::string prefix = buildText(std::string(sorvan::test::kProjectVersion) + ".");
  // The version must begin with the project version and a dot, passed through buildText, then end
  // in one to three digits.
  ASSERT_EQ(own.version.substr(0, prefix.size()), prefix);
  EXPECT_TRUE(std::regex_match(own.version.substr(prefix.size()), std::regex("[0-9]{1,3}")))
      << own.version;
  // The comment is held in Cp1252, so the expected UTF-8 note is converted before comparing.
  EXPECT_EQ(own.comment, sorvan::text::utf8ToCp1252(sorvan::test::kFileComment));
  EXPECT_EQ(sorvan::platform::programVersionText(), versionReport(own));
}

TEST(VersionFile, ToolsCarryTheSameNote) {
  const VersionTexts own = sorvan::platform::programVersionTexts();
  // The files at SORVAN_CLI_PATH and DOVO_SIM_PATH must give the same three texts as the running
  // program.
  EXPECT_TRUE(sameTexts(readVersionTexts(SORVAN_CLI_PATH), own));
  EXPECT_TRUE(sameTexts(readVersionTexts(DOVO_SIM_PATH), own));
}

TEST(VersionFile, FilesThatAreNoProgramKeepTheDashes) {
  std::string pattern = (fs::temp_directory_path() / "sorvan-version-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  std::ofstream(folder / "text.txt") << "[LIST]\r\nItem1=T:Door\r\n";
  std::ofstream(folder / "empty.bin");
  // Starts like an ELF header but stops after seven bytes.
  std::ofstream(folder / "cut.elf", std::ios::binary) << std::string("\177ELF\2\1\1", 7);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);  // must not wait for a writer
  // A missing path, plain text, an empty file, the cut header, the FIFO and the folder itself all
  // fall back to Unreadable with dashes.
  for (const char* name : {"missing", "text.txt", "empty.bin", "cut.elf", "pipe", "."}) {
    const VersionTexts texts = readVersionTexts((folder / name).string());
    EXPECT_EQ(texts.source, VersionSource::Unreadable) << name;
    EXPECT_EQ(texts.version, "-") << name;
    EXPECT_EQ(texts.comment, "-") << name;
  }
  fs::remove_all(folder);
}
