// sorvan-cli version [PATH]: the version and comment the version window shows for the program
// file PATH, by default this tool's own file.

#include <cstdio>
#include <memory>
#include <string>

#include "CliCommands.h"
#include "core/about/VersionText.h"
#include "core/text/Cp1252.h"
#include "platform/ProgramPath.h"
#include "platform/VersionFile.h"

namespace sorvan::cli {

int runVersion(const std::string& given) {
  const std::string path = given.empty() ? platform::programFile() : given;
  const about::VersionTexts texts = platform::readVersionTexts(path);
  std::fputs(text::cp1252ToUtf8(about::versionReport(texts)).c_str(), stdout);
  if (texts.source == about::VersionSource::Unreadable) {
    std::fprintf(stderr, "sorvan-cli: %s is no readable ELF program file\n", path.c_str());
    return 1;
  }
  return 0;
}

void addVersionCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "version",
      "Prints the version and comment that the version window shows for a program file.",
      "sorvan-cli version [PATH]", "sorvan-cli version build/src/app/sorvan");
  auto path = std::make_shared<std::string>();
  command.add_option("PATH", *path, "the program file (default: this tool)");
  command.onParsed([] {}, [path] { return runVersion(*path); });
}

}  // namespace sorvan::cli
