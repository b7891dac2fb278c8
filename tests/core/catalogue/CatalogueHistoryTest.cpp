#include <gtest/gtest.h>

#include "core/catalogue/CatalogueHistory.h"

using sorvan::catalogue::CatalogueHistory;
using sorvan::catalogue::CatalogueState;

namespace {

CatalogueState state(std::vector<std::string> records, int selected = -1) {
  return CatalogueState{std::move(records), selected, std::nullopt};
}

}  // namespace

// Delete, then load: each undo brings back the state before its change, redo goes forward
// again, and both name the change.
TEST(CatalogueHistory, UndoAndRedoWalkTheChangesBothWays) {
  CatalogueHistory history;
  const CatalogueState original = state({"T:a", "T:b"}, 1);
  const CatalogueState afterDelete = state({"T:a"});
  const CatalogueState afterLoad = state({"S:x"});
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo(original));
  history.record("Delete", original);
  history.record("Load", afterDelete);

  EXPECT_EQ(history.undoName(), "Load");
  EXPECT_EQ(history.undo(afterLoad), afterDelete);
  EXPECT_EQ(history.redoName(), "Load");
  EXPECT_EQ(history.undo(afterDelete), original);
  EXPECT_FALSE(history.canUndo());
  EXPECT_FALSE(history.undo(original));

  EXPECT_EQ(history.redo(original), afterDelete);
  EXPECT_EQ(history.redo(afterDelete), afterLoad);
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.undoName(), "Load");
}

TEST(CatalogueHistory, ANewChangeForgetsWhatCouldBeRedone) {
  CatalogueHistory history;
  history.record("Delete", state({"T:a"}, 0));
  ASSERT_TRUE(history.undo(state({})));
  EXPECT_TRUE(history.canRedo());
  history.record("Copy", state({"T:a"}, 0));
  EXPECT_FALSE(history.canRedo());
  EXPECT_EQ(history.redoName(), "");
}

// The oldest steps go first, by count and by bytes; the newest stays even when too big.
TEST(CatalogueHistory, KeepsABoundedNumberOfSteps) {
  CatalogueHistory byCount(3);
  for (int n = 0; n < 5; ++n) byCount.record("Move", state({"T:" + std::to_string(n)}));
  std::vector<std::string> undone;
  while (auto back = byCount.undo(state({}))) undone.push_back(back->records.front());
  EXPECT_EQ(undone, (std::vector<std::string>{"T:4", "T:3", "T:2"}));

  CatalogueHistory byBytes(100, 1000);
  byBytes.record("Load", state({std::string(600, 'x')}));
  byBytes.record("Load", state({std::string(600, 'y')}));
  ASSERT_TRUE(byBytes.canUndo());
  EXPECT_EQ(byBytes.undo(state({}))->records.front().front(), 'y');
  EXPECT_FALSE(byBytes.canUndo());
}

// Only a change that chose a port (a Load) brings one back: undoing a Delete keeps the port
// chosen since, and redoing a Load chooses its port again.
TEST(CatalogueHistory, APortComesBackOnlyWithTheChangeThatChoseIt) {
  CatalogueHistory history;
  CatalogueState beforeLoad = state({"T:a"});
  beforeLoad.port = 2;
  history.record("Load", beforeLoad);
  CatalogueState afterLoad = state({"T:b", "T:c"});
  afterLoad.port = 4;
  history.record("Delete", state({"T:b", "T:c"}));  // a Delete keeps no port

  CatalogueState afterDelete = state({"T:b"});
  afterDelete.port = 5;  // chosen in the hardware settings since
  const auto undoneDelete = history.undo(afterDelete);
  ASSERT_TRUE(undoneDelete);
  EXPECT_FALSE(undoneDelete->port);
  afterLoad.port = 5;
  const auto undoneLoad = history.undo(afterLoad);
  ASSERT_TRUE(undoneLoad);
  EXPECT_EQ(undoneLoad->port, 2);

  CatalogueState restored = *undoneLoad;
  const auto redoneLoad = history.redo(restored);
  ASSERT_TRUE(redoneLoad);
  EXPECT_EQ(redoneLoad->port, 5);
  const auto redoneDelete = history.redo(*redoneLoad);
  ASSERT_TRUE(redoneDelete);
  EXPECT_FALSE(redoneDelete->port);  // the port chosen since is not taken back by a redo
}
