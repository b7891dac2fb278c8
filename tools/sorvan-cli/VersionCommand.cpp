// sorvan-cli version [PATH]: the version and comment the version window shows for the program
// file PATH, by default this tool's own file.

#include <cstdio>

#include "CliCommands.h"
#include "core/about/VersionText.h"
#include "core/text/Cp1252.h"
#include "platform/ProgramPath.h"
#include "platform/VersionFile.h"

namespace sorvan::cli {

int runVersion(const Args& args) {
  if (args.size() > 1) {
    std::fputs("usage: sorvan-cli version [PATH]\n", stderr);
    return 2;
  }
  const std::string path = args.empty() ? platform::programFile() : args[0];
  const about::VersionTexts texts = platform::readVersionTexts(path);
  std::fputs(text::cp1252ToUtf8(about::versionReport(texts)).c_str(), stdout);
  if (texts.source == about::VersionSource::Unreadable) {
    std::fprintf(stderr, "sorvan-cli: %s is no readable ELF program file\n", path.c_str());
    return 1;
  }
  return 0;
}

}  // namespace sorvan::cli
