#pragma once
// The names of the files in a folder, for choices made by name (such as the help file).

#include <string>
#include <vector>

namespace sorvan::platform {

// Names (not paths) of the regular files in `folder`, symbolic links to regular files
// included, in no particular order; empty when the folder cannot be read.
std::vector<std::string> regularFileNames(const std::string& folder);

}  // namespace sorvan::platform
