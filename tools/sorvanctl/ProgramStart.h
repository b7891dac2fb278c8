#pragma once
// Starting Sorvan from sorvanctl: a program that outlives the tool.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace sorvan::ctl {

// Starts `command` (program looked up in PATH when it has no '/', then its arguments) in a
// process group of its own, so a Ctrl-C meant for sorvanctl leaves it running; its standard
// input is /dev/null. Empty, with `error` set, when it cannot be started.
std::optional<pid_t> startProgram(const std::vector<std::string>& command, std::string& error);

// "ended with exit code N" or "ended by signal N" when the program has ended, else empty.
std::string endOfProgram(pid_t program);

}  // namespace sorvan::ctl
