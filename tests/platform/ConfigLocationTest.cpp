#include <gtest/gtest.h>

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
