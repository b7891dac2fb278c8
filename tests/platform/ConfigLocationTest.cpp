/*
 * Tests how the configuration and state folders are chosen from the portable flag, XDG value and
 * home, and how the user's folder is created.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/ConfigLocation.h"
#include "platform/ProgramPath.h"

using namespace sorvan::platform;

TEST(ConfigLocation, UsersConfigurationFolderUnlessAPortableFileIsBesideTheProgram) {
  struct Case {
    bool portable;
    const char* xdg;
    const char* home;
    const char* folder;
  };
  // A portable install always wins. An XDG value gives the same folder with or without a trailing
  // slash, an empty or relative one falls back to home's .config, and with no home at all the
  // program folder is used.
  const Case cases[] = {
      {true, "/home/u/.cfg", "/home/u", "/opt/sorvan/"},  // portable: the file is already there
      {false, "/home/u/.cfg", "/home/u", "/home/u/.cfg/sorvan/"},
      {false, "/home/u/.cfg/", "/home/u", "/home/u/.cfg/sorvan/"},
      {false, "", "/home/u", "/home/u/.config/sorvan/"},
      {false, "relative/cfg", "/home/u", "/home/u/.config/sorvan/"},  // invalid, ignored
      {false, "", "/home/u/", "/home/u/.config/sorvan/"},
      {false, "", "", "/opt/sorvan/"},  // nowhere else to go
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooseConfigurationFolder("/opt/sorvan/", c.portable, c.xdg, c.home), c.folder)
        << c.portable << " " << c.xdg << " " << c.home;
  }
  // A program folder given without a trailing slash comes back with one.
  EXPECT_EQ(chooseConfigurationFolder("/opt/sorvan", true, "", ""), "/opt/sorvan/");
}

TEST(ConfigLocation, BuildFolderKeepsNoCatalogueUnlessOneIsAlreadyThere) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "sorvan-xdg-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, hence pattern.data(), and the variable set next points
  // the user's folder into this fresh directory.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  ::setenv("XDG_CONFIG_HOME", pattern.c_str(), 1);

  // The test binary sits in a writable build folder: without a file there, the user's folder.
  const std::string beside = programFolder() + "LastSorvan.cfg";
  // Precondition: a file beside the binary would be chosen instead, and the user's-folder checks
  // below would then fail.
  ASSERT_FALSE(fs::exists(beside));
  EXPECT_EQ(lastConfigurationPath(), pattern + "/sorvan/LastSorvan.cfg");
  // Without true the path is only computed, and nothing is created.
  EXPECT_FALSE(fs::exists(pattern + "/sorvan"));
  EXPECT_EQ(lastConfigurationPath(true), pattern + "/sorvan/LastSorvan.cfg");
  EXPECT_TRUE(fs::is_directory(pattern + "/sorvan"));

  // A portable installation keeps its file beside the program.
  std::ofstream(beside) << "[PORT]\n";
  // Once a file is beside the program, it is preferred over XDG_CONFIG_HOME.
  EXPECT_EQ(lastConfigurationPath(), beside);
  fs::remove(beside);
  ::unsetenv("XDG_CONFIG_HOME");
  fs::remove_all(pattern);
}

TEST(ConfigLocation, CreatesTheUsersFolderWithItsParents) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "sorvan-location-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path base = pattern;

  const std::string folder = (base / "home/.config/sorvan/").string();
  EXPECT_TRUE(createConfigurationFolder(folder));
  EXPECT_TRUE(fs::is_directory(folder));
  // The new folder's mode is exactly 0700, owner only.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(createConfigurationFolder(folder));  // already there
  // A path with no trailing slash is accepted too.
  EXPECT_TRUE(createConfigurationFolder((base / "no-slash").string()));

  std::ofstream(base / "file") << "x";
  // A regular file standing where a parent or the folder itself should be makes creation fail.
  EXPECT_FALSE(createConfigurationFolder((base / "file/sub/").string()));
  EXPECT_FALSE(createConfigurationFolder((base / "file").string()));
  fs::remove_all(base);
}

TEST(ConfigLocation, StateFolderFollowsTheBaseDirectoryRules) {
  // An absolute first argument is used with sorvan appended. An empty or relative one falls back
  // to home's .local/state, and a trailing slash on home is not doubled.
  EXPECT_EQ(chooseStateFolder("/s", "/home/u"), "/s/sorvan/");
  EXPECT_EQ(chooseStateFolder("", "/home/u"), "/home/u/.local/state/sorvan/");
  EXPECT_EQ(chooseStateFolder("rel", "/home/u/"), "/home/u/.local/state/sorvan/");
}
