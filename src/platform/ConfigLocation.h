#pragma once
// Where "LastSorvan.cfg" lives: beside the program file when that folder is writable (a
// portable build keeps its configuration with it), else in the user's configuration folder
// ($XDG_CONFIG_HOME/sorvan, else ~/.config/sorvan), as for a program installed in /usr/bin.

#include <string>

namespace sorvan::platform {

inline constexpr const char* kLastConfigurationName = "LastSorvan.cfg";

// The folder, with a trailing '/', chosen from the given facts (empty texts for unset variables).
std::string chooseConfigurationFolder(const std::string& programFolder, bool programFolderWritable,
                                      const std::string& xdgConfigHome, const std::string& home);

// Creates `folder` and its missing parents (new ones private to the user); true when it exists.
bool createConfigurationFolder(const std::string& folder);

// Full path of "LastSorvan.cfg" for this process. With `createFolder`, the user's configuration
// folder is created when it is the one chosen and does not exist yet (for saving).
std::string lastConfigurationPath(bool createFolder = false);

}  // namespace sorvan::platform
