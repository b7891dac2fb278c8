#pragma once
// Where the running program file is, independent of the current directory.

#include <string>

namespace sorvan::platform {

// Full path of the running executable (from /proc/self/exe).
std::string programFile();
// Its folder with a trailing '/'.
std::string programFolder();
// The program's shared files in an installation (<prefix>/bin/sorvan beside
// <prefix>/share/sorvan/), with a trailing '/'; files beside the program come first.
std::string installedDataFolder();

}  // namespace sorvan::platform
