#pragma once
// Running a tool the way shell users expect: --help and --version on stdout with status 0; a
// usage error on stderr, naming the option and the value, with the synopsis and status 2; the
// work's own status otherwise (1 when it fails).

#include "common/ToolCommand.h"

namespace sorvan::tools {

// Reads the arguments into `program`'s options and runs the work of the command chosen.
int runTool(ToolCommand& program, int argc, char** argv);

}  // namespace sorvan::tools
