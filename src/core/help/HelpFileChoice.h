#pragma once
// Which file beside the program replaces the built-in help document.

#include <optional>
#include <string>
#include <vector>

namespace sorvan::help {

// Whether `fileName` matches "Sorvan*.rtf", letter case ignored (a name written on a
// case-blind file system, such as "SORVAN.RTF", is found too).
bool isHelpFileName(const std::string& fileName);

// The first name in byte order that matches, among the names of a folder's files; none when
// no name matches. The order makes the choice the same on every run and every machine.
std::optional<std::string> chooseHelpFile(std::vector<std::string> fileNames);

}  // namespace sorvan::help
