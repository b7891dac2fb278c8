#pragma once
// Where "LastSorvan.cfg" lives: in the user's configuration folder ($XDG_CONFIG_HOME/sorvan,
// else ~/.config/sorvan), so that cleaning a build folder never takes the catalogue with it.
// A "LastSorvan.cfg" that already sits beside the program, in a writable folder, is a portable
// installation and stays where it is.

#include <string>

namespace sorvan::platform {

inline constexpr const char* kLastConfigurationName = "LastSorvan.cfg";

// The folder, with a trailing '/', chosen from the given facts (empty texts for unset variables).
// `portable`: a "LastSorvan.cfg" exists beside the program and its folder is writable.
std::string chooseConfigurationFolder(const std::string& programFolder, bool portable,
                                      const std::string& xdgConfigHome, const std::string& home);

// Creates `folder` and its missing parents (new ones private to the user); true when it exists.
bool createConfigurationFolder(const std::string& folder);

// Full path of "LastSorvan.cfg" for this process. With `createFolder`, the user's configuration
// folder is created when it is the one chosen and does not exist yet (for saving).
std::string lastConfigurationPath(bool createFolder = false);

// The folder of files that outlive a run but are no configuration (the crash recovery file):
// $XDG_STATE_HOME/sorvan/, else ~/.local/state/sorvan/, with a trailing '/'.
std::string chooseStateFolder(const std::string& xdgStateHome, const std::string& home);
std::string stateFolder();

}  // namespace sorvan::platform
