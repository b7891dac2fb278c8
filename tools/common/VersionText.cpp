/*
 * Converts the program file's version text from Windows-1252 to UTF-8 and drops one trailing line
 * break.
 */
#include "common/VersionText.h"

#include "core/text/Cp1252.h"
#include "platform/VersionFile.h"

namespace sorvan::tools {

std::string versionText() {
  std::string report = text::cp1252ToUtf8(platform::programVersionText());
  if (report.ends_with('\n')) report.pop_back();
  return report;
}

}  // namespace sorvan::tools
