// The editing modes' table: what browse, frame edit and script edit open, close and colour.

#include <gtest/gtest.h>

#include "core/catalogue/EditModes.h"

namespace sorvan::catalogue {
namespace {

constexpr Access C = Access::Closed;
constexpr Access O = Access::Open;
constexpr Access F = Access::FollowsItsBox;

struct Expected {
  ControlGroup group;
  bool painted;
  Access browse, frameEdit, scriptEdit;
};

TEST(EditModes, EachGroupInEachMode) {
  const Expected table[] = {
      {ControlGroup::EntryControls, false, O, C, C},  {ControlGroup::FrameFields, true, C, O, C},
      {ControlGroup::FrameLists, true, C, O, C},      {ControlGroup::FrameSwitches, false, C, O, C},
      {ControlGroup::ParasiteLists, true, C, F, C},   {ControlGroup::ScriptFields, true, C, C, O},
      {ControlGroup::ScriptControls, false, C, C, O},
  };
  ASSERT_EQ(std::size(table), kControlGroups.size());
  for (const Expected& row : table) {
    const auto at = static_cast<int>(row.group);
    const std::pair<EditMode, Access> modes[] = {{EditMode::Browse, row.browse},
                                                 {EditMode::FrameEdit, row.frameEdit},
                                                 {EditMode::ScriptEdit, row.scriptEdit}};
    for (const auto& [mode, access] : modes) {
      const ControlState state = controlState(mode, row.group);
      EXPECT_EQ(state.access, access) << "group " << at << ", mode " << static_cast<int>(mode);
      EXPECT_EQ(state.painted, row.painted) << "group " << at;
    }
  }
}

// Whatever the mode, the list and its buttons are usable exactly when no panel is open for
// editing, so an entry being edited can never be deleted or replaced by another selection.
TEST(EditModes, EntryControlsOpenOnlyWhenNothingIsEdited) {
  for (EditMode mode : {EditMode::Browse, EditMode::FrameEdit, EditMode::ScriptEdit}) {
    bool anyEditOpen = false;
    for (ControlGroup group : kControlGroups) {
      if (group == ControlGroup::EntryControls) continue;
      anyEditOpen = anyEditOpen || controlState(mode, group).access != Access::Closed;
    }
    const bool entryOpen = controlState(mode, ControlGroup::EntryControls).access == Access::Open;
    EXPECT_NE(entryOpen, anyEditOpen) << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace sorvan::catalogue
