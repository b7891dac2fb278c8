#pragma once
// What to change when the timing check refuses a frame: the settings that take the bit's
// time, and the nearest bit duration of the list that fits them. A refusal alone names the
// glitch even when no glitch is chosen, which sends the user looking in the wrong place.

#include <optional>
#include <string>

#include "core/frame/FrameSettings.h"

namespace sorvan::frame {

// Whether the timing check passes at bit-duration index `bitIndex`, the other settings as
// they are.
bool timingFits(const FrameSettings& settings, int bitIndex);

struct TimingFix {
  bool bitTooShort = false;  // no time left in the bit; otherwise more than 255 us are left
  // The bit-duration index to suggest: for a bit too short, the shortest that fits, or the
  // next longer one when a shorter one already fits (the check has gaps); for a bit too long,
  // the longest, or the next shorter one. None when no item of the list fits.
  std::optional<int> bitIndex;
  bool endOfList = false;  // bitIndex is the shortest (too short) or longest (too long) that fits
};

// None when the settings pass the check (or name no bit duration of the list).
std::optional<TimingFix> timingFix(const FrameSettings& settings);

// One line for the refusal message (Windows-1252), e.g. "The bit duration (20.0\xB5s) is too
// short with bounce 4.0\xB5s; the shortest that fits is 29.6\xB5s."; empty when the settings
// pass the check.
std::string timingAdvice(const FrameSettings& settings);

}  // namespace sorvan::frame
