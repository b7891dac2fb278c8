#pragma once
// The version every tool prints for --version: the two lines the version window shows, read
// from the tool's own program file.

#include <string>

namespace sorvan::tools {

// "Version : <major>.<minor>  Build <n>\nComment : <comment>" in UTF-8, without a final line
// break (the option library ends the line).
std::string versionText();

}  // namespace sorvan::tools
