/*
 * Reads the version texts of a file on disk through a byte source, and of the running program's
 * own file, which it also formats as a report.
 */
#include "platform/VersionFile.h"

#include "core/about/VersionReading.h"
#include "platform/FileByteSource.h"
#include "platform/ProgramPath.h"

namespace sorvan::platform {

about::VersionTexts readVersionTexts(const std::string& path) {
  FileByteSource file(path);
  // A file that cannot be opened gives default-constructed texts.
  if (!file.isOpen()) return {};
  return about::readVersionTexts(file);
}

about::VersionTexts programVersionTexts() {
  return readVersionTexts(programFile());
}

std::string programVersionText() {
  return about::versionReport(programVersionTexts());
}

}  // namespace sorvan::platform
