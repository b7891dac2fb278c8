#pragma once
// The command line of sorvanctl:
//   sorvanctl [--name BASE] [--start PROGRAM [ARGS...] --] [--wait SECONDS]
//             [--timeout SECONDS] [--event NAME] COMMAND...

#include <optional>
#include <string>
#include <vector>

namespace sorvan::ctl {

struct CtlOptions {
  std::string baseName;                // of Sorvan's program file: the block is /<base>SM
  std::string eventName = "SorvanEM";  // the completion event
  std::vector<std::string> start;      // PROGRAM and its ARGS, empty when none is started
  std::optional<double> waitSeconds;   // wait for completions, at most this long each
  double timeoutSeconds = 10;          // for each reply
  std::vector<std::string> commands;   // UTF-8, as typed
};

// Reads the command line. Gives the exit code when the program must end at once: 0 after the
// help or the version, 2 after a usage error (both printed).
std::optional<int> parseCtlOptions(int argc, char** argv, CtlOptions& options);

}  // namespace sorvan::ctl
