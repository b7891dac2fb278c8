/*
 * Tests RecoveryStore. It keeps the latest port and records passed to schedule and writes them to
 * one file in its folder after a settling delay, or at once on flush. find reads that file back in
 * the config-file format, and discard removes it and drops any write still pending. keepAside
 * moves the current file to a timestamped name and keeps only the five newest such files.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/catalogue/ConfigFile.h"
#include "platform/RecoveryStore.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using sorvan::platform::RecoveryStore;

class RecoveryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sorvan-state-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base = pattern;
  }
  void TearDown() override { fs::remove_all(base); }
  std::string folder() const { return (base / "state/sorvan/").string(); }
  fs::path base;
};

TEST_F(RecoveryStoreTest, WritesTheLastStateOnceAfterTheChangesSettle) {
  // With a 50 ms delay, two schedules in a row must yield a single write holding the second state.
  RecoveryStore store(folder(), 50ms);
  store.schedule(2, {"T:a!1!"});
  store.schedule(3, {"T:a!1!", "S:b!1!x!2!"});
  EXPECT_FALSE(fs::exists(store.path()));  // not on the path of the change itself
  store.flush();
  const auto found = store.find();
  ASSERT_TRUE(found);
  const auto loaded = sorvan::catalogue::parseConfigFile(found->bytes, "recovery.cfg");
  // Port 3 and both records come from the second call: a later schedule replaces the earlier one,
  // it does not add to it.
  EXPECT_EQ(loaded.port, 3);
  EXPECT_EQ(loaded.records, (std::vector<std::string>{"T:a!1!", "S:b!1!x!2!"}));
}

TEST_F(RecoveryStoreTest, AnOrderlyEndLeavesNoFileEvenWithAWritePending) {
  RecoveryStore store(folder(), 10ms);
  store.schedule(1, {"T:a!1!"});
  store.flush();
  store.schedule(1, {"T:b!1!"});
  // A state is scheduled just before discard; the 30 ms sleep outlasts the 10 ms delay, so a write
  // left pending would have appeared.
  store.discard();
  std::this_thread::sleep_for(30ms);
  EXPECT_FALSE(fs::exists(store.path()));
  EXPECT_FALSE(store.find());
}

TEST_F(RecoveryStoreTest, DeclinedRestoresAreKeptAsideFiveAtMost) {
  // Zero delay, and each state is flushed so there is a current file for keepAside to move.
  RecoveryStore store(folder(), 0ms);
  for (int day = 1; day <= 7; ++day) {
    store.schedule(day, {"T:a!1!"});
    store.flush();
    ASSERT_TRUE(store.keepAside({2026, 3, day, 12, 0, 0}));
  }
  // A file not named like a recovery file must survive the pruning.
  std::ofstream(folder() + "notes.txt") << "mine";
  store.schedule(1, {"T:a!1!"});
  store.flush();
  ASSERT_TRUE(store.keepAside({2026, 3, 8, 12, 0, 0}));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // Eight files were set aside and five are kept: the three oldest are removed, and the unrelated
  // file is untouched.
  EXPECT_EQ(names, (std::vector<std::string>{
                       "notes.txt", "recovery-2026-03-04-120000.cfg",
                       "recovery-2026-03-05-120000.cfg", "recovery-2026-03-06-120000.cfg",
                       "recovery-2026-03-07-120000.cfg", "recovery-2026-03-08-120000.cfg"}));
}
