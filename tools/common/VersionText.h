#pragma once
// The version every tool prints for --version, and the about window will show.

#include <string>

namespace sorvan::tools {

// "<major>.<minor>.<patch>.<build>", the build being the commit count of the source tree.
std::string versionText();

}  // namespace sorvan::tools
