#pragma once
// The work of "sorvan-cli check" and "sorvan-cli run", apart from reading their command line.

#include "PortOption.h"
#include "ScriptSource.h"

namespace sorvan::cli {

struct ScriptCheckOptions {
  ScriptSourceOptions source;
  bool json = false;  // the report as one JSON object
};

struct ScriptRunOptions {
  ScriptSourceOptions source;
  PortOption port;    // none given: a Send fails as a transmission without connection does
  bool json = false;  // each trace, then the end of the report, as a JSON object per line
};

// Prints the check's report; exit 0 when the check passed, 1 when it refused the script or the
// script could not be read.
int runCheck(const ScriptCheckOptions& options);
// Prints the run's report; exit 0 when the run got past the check and ended without a failed
// transmission, else 1.
int runRun(const ScriptRunOptions& options);

}  // namespace sorvan::cli
