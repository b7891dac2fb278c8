#pragma once
// The version texts of a program file as the version window and the tools' --version show
// them, and the rule that turns a file version such as "1.5.0.42" into "1.5  Build 42".

#include <string>
#include <string_view>

namespace sorvan::about {

enum class VersionSource {
  FileNote,       // the file carries version information
  NoInformation,  // a program file without version information
  Unreadable,     // no file, or one that is not a readable program file
};

struct VersionTexts {
  std::string version = "-";  // both stay "-" when the file cannot be read
  std::string comment = "-";
  VersionSource source = VersionSource::Unreadable;
};

// The characters before the second '.', "  Build ", then up to 3 characters after the third
// '.'. A missing dot counts as position 0, so "1.5" gives "  Build 1.5" and "" gives "  Build ".
std::string buildText(std::string_view fileVersion);

// "Version : <version>\nComment : <comment>\n", the window's two fields as lines.
std::string versionReport(const VersionTexts& texts);

}  // namespace sorvan::about
