#pragma once
// The command line of dovo-sim.

#include <string>

#include "common/ToolCommand.h"

namespace sorvan::dovosim {

struct SimOptions {
  int bootVersion = 2;
  int appMajor = 3;
  int appMinor = 1;
  bool noApp = false;     // answers the version query with C0 DE DD 87
  bool silent = false;    // answers nothing at all
  bool noAck = false;     // never acknowledges a frame command
  bool instant = false;   // acknowledges at once instead of after the frame's time on air
  std::string linkPath;   // a symlink to the port, made at start and removed at exit
  std::string logPath;    // one line per frame command received
  std::string tracePath;  // one line per frame command: what it keys
  std::string vcdDir;     // one Value Change Dump per frame command
};

// Declares dovo-sim's options on `program`, read into `options`.
void addSimOptions(tools::ToolCommand& program, SimOptions& options);

}  // namespace sorvan::dovosim
