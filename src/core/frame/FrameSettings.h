#pragma once
// What the frame panel holds: the GUI fills it from its controls, the command-line tool from
// its options. Indexes are item indexes of the value lists (ValueLists.h); -1 = no selection.

#include <string>

namespace sorvan::frame {

struct FrameSettings {
  std::string name;           // txtNom (Windows-1252)
  std::string content;        // txtContenu, as typed (Windows-1252)
  int bitIndex = -1;          // cboBit
  int settleIndex = -1;       // cboSettle; no selection is taken as 0.0 ms
  bool ask = false;           // chkASK
  bool fsk = false;           // chkFSK
  bool bounce = false;        // chkBounce
  bool jitter = false;        // chkJitter
  bool glitch = false;        // chkGlitch
  int bounceIndex = 0;        // cboBounce
  int jitterIndex = 0;        // cboJitter
  int glitchBitIndex = 0;     // cboGBitNumber
  int glitchAfterIndex = 0;   // cboGlitchAvant
  int glitchDuringIndex = 0;  // cboGlitchPendant
};

}  // namespace sorvan::frame
