#pragma once
// The catalogue's editing modes as data: for browse, frame edit and script edit, which
// groups of the main window's controls are open (enabled, or editable for text fields) and
// how the fields among them are coloured. The window applies a mode in one place.

#include <array>

namespace sorvan::catalogue {

enum class EditMode { Browse, FrameEdit, ScriptEdit };

// The groups of controls the modes switch.
enum class ControlGroup {
  EntryControls,   // New frame, New script, Copy, Delete, Modify, Send and its menu twin, the list
  FrameFields,     // the frame's name and content: editable or read-only
  FrameLists,      // the bit-duration and settle-time lists
  FrameSwitches,   // the modulation buttons, the parasite boxes, the frame's Save and Cancel
  ParasiteLists,   // the five parasite value lists
  ScriptFields,    // the script's name and text: editable or read-only
  ScriptControls,  // Test, the Send-statement list, the script's Save and Cancel
};

inline constexpr std::array<ControlGroup, 7> kControlGroups = {
    ControlGroup::EntryControls, ControlGroup::FrameFields,   ControlGroup::FrameLists,
    ControlGroup::FrameSwitches, ControlGroup::ParasiteLists, ControlGroup::ScriptFields,
    ControlGroup::ScriptControls};

enum class Access {
  Closed,         // disabled, or read-only for a text field
  Open,           // enabled, or editable
  FollowsItsBox,  // a parasite list: open while the parasite box it belongs to is checked
};

struct ControlState {
  Access access = Access::Closed;
  // The field is painted: window colour while open, button-face colour while closed. Buttons
  // and boxes keep their own colours.
  bool painted = false;
};

ControlState controlState(EditMode mode, ControlGroup group);

}  // namespace sorvan::catalogue
