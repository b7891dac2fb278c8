#pragma once
// What the frame panel holds: the GUI fills it from its controls, the command-line tool from
// its options. Indexes are item indexes of the value lists (ValueLists.h); -1 = no selection.

#include <string>

namespace sorvan::frame {

struct FrameSettings {
  std::string name;      // Windows-1252
  std::string content;   // as typed (Windows-1252)
  int bitIndex = -1;     // ValueList::Bit
  int settleIndex = -1;  // ValueList::Settle; no selection is taken as 0.0 ms
  bool ask = false;      // ASK modulation
  bool fsk = false;      // FSK modulation
  bool bounce = false;   // the three parasites, each switched on or off
  bool jitter = false;
  bool glitch = false;
  int bounceIndex = 0;        // ValueList::Bounce
  int jitterIndex = 0;        // ValueList::Jitter
  int glitchBitIndex = 0;     // ValueList::GlitchBit
  int glitchAfterIndex = 0;   // ValueList::GlitchAfter
  int glitchDuringIndex = 0;  // ValueList::GlitchDuring
};

}  // namespace sorvan::frame
