#pragma once
// The sub-commands of sorvan-cli. Each takes the arguments after its name (UTF-8, as given)
// and returns the process exit code: 0 success, 1 refused by the system, 2 usage error.

#include <string>
#include <vector>

namespace sorvan::cli {

using Args = std::vector<std::string>;

int runEncode(const Args& args);
int runList(const Args& args);
int runConvert(const Args& args);
int runSend(const Args& args);
int runQuery(const Args& args);
int runVersion(const Args& args);
// "check" and "run" as typed: their options read, then the work of ScriptCommands.h.
int runCheckCommand(const Args& args);
int runRunCommand(const Args& args);

}  // namespace sorvan::cli
