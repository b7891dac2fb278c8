#pragma once
// What "check" and "run" work on: the script's lines, from a text file or from a script entry
// of a configuration, and the catalogue its Send statements look frame names up in.

#include <optional>
#include <string>
#include <vector>

#include "core/host/MessageSink.h"

namespace sorvan::cli {

struct ScriptSourceOptions {
  std::optional<std::string> config;  // FILE (UTF-8, as given); none: the program's own
  std::optional<std::string> file;    // SCRIPT: a text file of Windows-1252 lines
  std::optional<std::string> script;  // NAME: a script entry of the configuration
};

struct ScriptSource {
  std::vector<std::string> lines;    // Windows-1252
  std::vector<std::string> records;  // the catalogue, in list order
};

// Nothing when the script or the configuration could not be read; `messages` was told why.
// The program's "LastSorvan.cfg", when no FILE is given and it does not exist yet, is an empty
// catalogue: a script without Send still checks and runs.
std::optional<ScriptSource> loadScriptSource(const ScriptSourceOptions& options,
                                             MessageSink& messages);

}  // namespace sorvan::cli
