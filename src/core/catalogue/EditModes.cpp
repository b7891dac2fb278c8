/*
 * controlState picks the group's row from a constant table indexed by the enum value, then takes
 * the column for the mode. Whether a control is painted depends only on the group. The rows must
 * therefore follow ControlGroup's declaration order.
 */
#include "core/catalogue/EditModes.h"

namespace sorvan::catalogue {

namespace {

constexpr Access kClosed = Access::Closed;
constexpr Access kOpen = Access::Open;

// Rows follow kControlGroups; columns are Browse, FrameEdit, ScriptEdit.
struct Row {
  bool painted;
  Access browse;
  Access frameEdit;
  Access scriptEdit;
};

constexpr std::array<Row, kControlGroups.size()> kTable = {{
    {false, kOpen, kClosed, kClosed},                 // EntryControls
    {true, kClosed, kOpen, kClosed},                  // FrameFields
    {true, kClosed, kOpen, kClosed},                  // FrameLists
    {false, kClosed, kOpen, kClosed},                 // FrameSwitches
    {true, kClosed, Access::FollowsItsBox, kClosed},  // ParasiteLists
    {true, kClosed, kClosed, kOpen},                  // ScriptFields
    {false, kClosed, kClosed, kOpen},                 // ScriptControls
}};

}  // namespace

ControlState controlState(EditMode mode, ControlGroup group) {
  // The table has kControlGroups.size() rows, 7, one per enumerator.
  const Row& row = kTable[static_cast<std::size_t>(group)];
  switch (mode) {
    case EditMode::Browse:
      return {row.browse, row.painted};
    case EditMode::FrameEdit:
      return {row.frameEdit, row.painted};
    case EditMode::ScriptEdit:
      return {row.scriptEdit, row.painted};
  }
  // No listed mode reaches this line. A mode value outside the enum gets Closed and unpainted.
  return {};
}

}  // namespace sorvan::catalogue
