#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/ConfigLocation.h"
#include "platform/ProgramPath.h"

using namespace sorvan::platform;

TEST(ConfigLocation, ProgramFolderFirstThenTheUsersConfigurationFolder) {
  struct Case {
    bool writable;
    const char* xdg;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {true, "/home/u/.cfg", "/home/u", "/opt/sorvan/"},  // portable build: beside the program
      {false, "/home/u/.cfg", "/home/u", "/home/u/.cfg/sorvan/"},
      {false, "/home/u/.cfg/", "/home/u", "/home/u/.cfg/sorvan/"},
      {false, "", "/home/u", "/home/u/.config/sorvan/"},
      {false, "relative/cfg", "/home/u", "/home/u/.config/sorvan/"},  // invalid, ignored
      {false, "", "/home/u/", "/home/u/.config/sorvan/"},
      {false, "", "", "/opt/sorvan/"},  // nowhere else to go
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooseConfigurationFolder("/opt/sorvan/", c.writable, c.xdg, c.home), c.folder)
        << c.writable << " " << c.xdg << " " << c.home;
  }
  EXPECT_EQ(chooseConfigurationFolder("/opt/sorvan", true, "", ""), "/opt/sorvan/");
}

TEST(ConfigLocation, ThisProgramsFolderIsWritableSoTheFileLivesBesideIt) {
  // The test binary sits in the writable build tree, like a portable build.
  EXPECT_EQ(lastConfigurationPath(), programFolder() + "LastSorvan.cfg");
  EXPECT_EQ(lastConfigurationPath(true), programFolder() + "LastSorvan.cfg");
}

TEST(ConfigLocation, CreatesTheUsersFolderWithItsParents) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "sorvan-location-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path base = pattern;

  const std::string folder = (base / "home/.config/sorvan/").string();
  EXPECT_TRUE(createConfigurationFolder(folder));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(createConfigurationFolder(folder));  // already there
  EXPECT_TRUE(createConfigurationFolder((base / "no-slash").string()));

  std::ofstream(base / "file") << "x";
  EXPECT_FALSE(createConfigurationFolder((base / "file/sub/").string()));
  EXPECT_FALSE(createConfigurationFolder((base / "file").string()));
  fs::remove_all(base);
}
