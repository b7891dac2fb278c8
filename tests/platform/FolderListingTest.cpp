/*
 * Checks that regularFileNames lists only regular files and links resolving to one, by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FolderListing.h"

namespace fs = std::filesystem;
using sorvan::platform::regularFileNames;
using testing::UnorderedElementsAre;

TEST(FolderListing, RegularFilesAndLinksToThemOnly) {
  std::string pattern = (fs::temp_directory_path() / "sorvan-listing-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  std::ofstream(folder / "Sorvan.rtf") << "x";
  std::ofstream(folder / "notes.txt") << "x";
  fs::create_directory(folder / "SorvanDir.rtf");
  fs::create_symlink(folder / "notes.txt", folder / "SorvanLink.rtf");
  fs::create_symlink(folder / "missing", folder / "SorvanDangling.rtf");

  // The directory and the dangling link are left out, and the link counts under its own name.
  EXPECT_THAT(regularFileNames(folder.string()),
              UnorderedElementsAre("Sorvan.rtf", "notes.txt", "SorvanLink.rtf"));
  // A missing folder gives an empty list.
  EXPECT_TRUE(regularFileNames((folder / "absent").string()).empty());
  fs::remove_all(folder);
}
