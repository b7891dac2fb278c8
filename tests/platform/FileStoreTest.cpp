#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/ConfigStore.h"
#include "platform/FileStore.h"

namespace fs = std::filesystem;
using sorvan::catalogue::FileRead;
using namespace sorvan::platform;
using sorvan::catalogue::saveConfigFile;

namespace {

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sorvan-filestore-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  std::string contentOf(const std::string& name) const {
    const FileRead read = readWholeFile(path(name));
    EXPECT_EQ(read.status, FileRead::Status::Ok) << read.error;
    return read.bytes;
  }

  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

std::string save(const std::string& path, std::string_view bytes) {
  std::string error;
  EXPECT_TRUE(saveFileAtomically(path, bytes, error)) << error;
  return error;
}

// A catalogue of `entries` frames whose names carry `tag`.
std::vector<std::string> largeCatalogue(int entries, const std::string& tag) {
  std::vector<std::string> records;
  records.reserve(static_cast<std::size_t>(entries));
  for (int n = 1; n <= entries; ++n) {
    records.push_back("T:" + tag + std::to_string(n) +
                      "!1!N12(A2h)M8(55h)R3(10b)!2!b0000j0000g000000000000!3!0!4!"
                      "0E020101000000000000000000000C55!5!");
  }
  return records;
}

}  // namespace

TEST_F(FileStoreTest, ReadTellsMissingFromUnreadable) {
  EXPECT_EQ(readWholeFile(path("none.cfg")).status, FileRead::Status::Missing);
  EXPECT_EQ(readWholeFile(path("none/x.cfg")).status, FileRead::Status::Missing);
  EXPECT_EQ(readWholeFile(folder_.string()).status, FileRead::Status::Missing);  // a folder
  // Pipes and devices would block or never end.
  ASSERT_EQ(::mkfifo(path("fifo.cfg").c_str(), 0600), 0);
  EXPECT_EQ(readWholeFile(path("fifo.cfg")).status, FileRead::Status::Unreadable);
  EXPECT_EQ(readWholeFile("/dev/zero").status, FileRead::Status::Unreadable);
  // Opens but fails to read (root reads any file, so permissions cannot show this).
  const FileRead unreadable = readWholeFile("/proc/self/mem");
  EXPECT_EQ(unreadable.status, FileRead::Status::Unreadable);
  EXPECT_FALSE(unreadable.error.empty());
  EXPECT_TRUE(unreadable.bytes.empty());
}

TEST_F(FileStoreTest, SaveWritesEveryByteAndReplacesWhole) {
  const std::string bytes("[LIST]\r\nItem1=S:x!1!\xB6\0\r\n", 22);
  save(path("a.cfg"), bytes);
  EXPECT_EQ(contentOf("a.cfg"), bytes);
  save(path("a.cfg"), "short");
  EXPECT_EQ(contentOf("a.cfg"), "short");
  save(path("a.cfg"), "");
  EXPECT_EQ(contentOf("a.cfg"), "");
  // No temporary file stays behind.
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"a.cfg"});
}

TEST_F(FileStoreTest, SaveKeepsModeAndLinks) {
  const mode_t oldMask = ::umask(022);
  save(path("new.cfg"), "x");
  EXPECT_EQ(fs::status(path("new.cfg")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  ::umask(oldMask);

  ::chmod(path("new.cfg").c_str(), 0640);
  save(path("new.cfg"), "y");
  struct stat info {};
  ASSERT_EQ(::stat(path("new.cfg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  fs::create_symlink("new.cfg", path("link.cfg"));
  save(path("link.cfg"), "through the link");
  EXPECT_TRUE(fs::is_symlink(path("link.cfg")));
  EXPECT_EQ(contentOf("new.cfg"), "through the link");
}

TEST_F(FileStoreTest, SaveThroughALinkWhoseFileIsMissingCreatesThatFile) {
  // A dangling link, then a chain of links ending in one, relative and absolute.
  fs::create_directory(path("sub"));
  fs::create_symlink("sub/later.cfg", path("dangling.cfg"));
  fs::create_symlink(path("dangling.cfg"), path("chain.cfg"));
  save(path("dangling.cfg"), "first");
  EXPECT_TRUE(fs::is_symlink(path("dangling.cfg")));
  EXPECT_EQ(contentOf("sub/later.cfg"), "first");
  ASSERT_TRUE(fs::remove(path("sub/later.cfg")));
  save(path("chain.cfg"), "second");
  EXPECT_TRUE(fs::is_symlink(path("chain.cfg")) && fs::is_symlink(path("dangling.cfg")));
  EXPECT_EQ(contentOf("sub/later.cfg"), "second");

  // A loop of links is refused, and stays as it was.
  fs::create_symlink("loop-b.cfg", path("loop-a.cfg"));
  fs::create_symlink("loop-a.cfg", path("loop-b.cfg"));
  std::string error;
  EXPECT_FALSE(saveFileAtomically(path("loop-a.cfg"), "x", error));
  EXPECT_NE(error.find("loop-a.cfg"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(path("loop-a.cfg")));
}

TEST_F(FileStoreTest, SaveClearsTheLeftoversOfKilledSavers) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string dead = ".a.cfg.tmp-" + std::to_string(gone) + "-Ab12Cd";
  const std::string live = ".a.cfg.tmp-" + std::to_string(::getppid()) + "-Ef34Gh";
  const std::string other = ".b.cfg.tmp-" + std::to_string(gone) + "-Ij56Kl";
  for (const auto& name : {dead, live, other}) save(path(name), "half");
  save(path("a.cfg"), "whole");
  // Only the dead saver's leftover of this very file goes; a live process may be saving.
  std::vector<std::string> expected = {live, other, "a.cfg"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folderEntries(), expected);
}

TEST_F(FileStoreTest, FailedSaveLeavesTheTargetAlone) {
  std::string error;
  EXPECT_FALSE(saveFileAtomically(path("missing/a.cfg"), "x", error));
  EXPECT_NE(error.find("missing/a.cfg"), std::string::npos) << error;

  fs::create_directory(path("dir.cfg"));
  error.clear();
  EXPECT_FALSE(saveFileAtomically(path("dir.cfg"), "x", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(path("dir.cfg")));
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"dir.cfg"});
}

// A process killed with SIGKILL at random moments while it saves a 10000-entry catalogue to
// "LastSorvan.cfg" again and again: the file must always be one of the complete contents, never a
// mix or a truncation.
TEST_F(FileStoreTest, KillDuringSaveNeverLeavesADamagedFile) {
  const std::string target = path("LastSorvan.cfg");
  const auto firstCatalogue = largeCatalogue(10000, "First");
  const auto secondCatalogue = largeCatalogue(10000, "Second");
  const std::string first = sorvan::catalogue::buildConfigFile("", 3, firstCatalogue);
  const std::string second = sorvan::catalogue::buildConfigFile("", 4, secondCatalogue);
  ASSERT_GT(first.size(), 800000u);
  save(target, first);
  FileStore files;

  // One save's duration, so the kills can be spread over whole saves whatever the build.
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(saveConfigFile(files, target, 3, firstCatalogue, error)) << error;
  const auto saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start)
                          .count();

  std::mt19937 random(12345);
  std::uniform_int_distribution<long> delayUs(0, saveUs + saveUs / 4);
  std::uniform_int_distribution<int> savesBefore(0, 2);
  int sawSecond = 0;
  for (int round = 0; round < 15; ++round) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The program's own save: read the file, rebuild it, write it; one byte per save done.
      ::close(done[0]);
      for (bool toSecond = true;; toSecond = !toSecond) {
        const bool saved = toSecond ? saveConfigFile(files, target, 4, secondCatalogue, error)
                                    : saveConfigFile(files, target, 3, firstCatalogue, error);
        if (!saved || ::write(done[1], "s", 1) != 1) ::_exit(2);
      }
    }
    ::close(done[1]);
    // Let a random number of saves complete, then kill somewhere inside the next one.
    char byte = 0;
    for (int n = savesBefore(random); n > 0; --n) ASSERT_EQ(::read(done[0], &byte, 1), 1);
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(done[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

    const FileRead read = readWholeFile(target);
    ASSERT_EQ(read.status, FileRead::Status::Ok) << "round " << round << ": " << read.error;
    const bool whole = read.bytes == first || read.bytes == second;
    ASSERT_TRUE(whole) << "round " << round << ": damaged file of " << read.bytes.size()
                       << " bytes";
    if (read.bytes == second) ++sawSecond;
  }
  // The children really replaced the file now and then, so the kills hit live saves.
  EXPECT_GT(sawSecond, 0);
  // A save clears the leftovers of every killed saver. (Counting them after the rounds was
  // flaky: on a loaded machine several children in a row die before finishing a save.)
  ASSERT_TRUE(saveConfigFile(files, target, 3, firstCatalogue, error)) << error;
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"LastSorvan.cfg"});
}
