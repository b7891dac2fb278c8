// sorvan-cli list FILE: the port and the entries a load of FILE gives, as the load menu reads it.

#include <cstdio>
#include <string_view>

#include "CatalogueFile.h"
#include "CliCommands.h"
#include "StderrSink.h"
#include "common/JsonLine.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigStore.h"
#include "core/text/TerminalText.h"
#include "platform/FileStore.h"

namespace sorvan::cli {
namespace {

void printPort(int port, bool json) {
  const std::string name = "COM" + std::to_string(port);
  if (json) {
    tools::printJsonLine({{"port", name}});
  } else {
    std::printf("port: %s\n", name.c_str());
  }
}

void printEntry(int position, std::string_view record, bool json) {
  const std::string kind = catalogue::isFrameRecord(record) ? "T" : "S";
  const std::string name = catalogue::entryName(record);
  if (json) {
    tools::printJsonLine(
        {{"position", position}, {"kind", kind}, {"name", tools::cp1252String(name)}});
  } else {
    std::printf("%d\t%s\t%s\n", position, kind.c_str(), text::terminalText(name).c_str());
  }
}

}  // namespace

int runList(const ListOptions& options) {
  StderrSink sink;
  platform::FileStore files;
  const auto loaded = loadCatalogueFile(files, options.file, sink);
  if (!loaded) return 1;
  if (options.frameNames) {
    for (const auto& record : loaded->records) {
      if (!catalogue::isFrameRecord(record)) continue;
      std::printf("%s\n", text::terminalText(catalogue::entryName(record)).c_str());
    }
    return 0;
  }
  // The port starts as the program starts, COM1, and the load may change it.
  printPort(loaded->port.value_or(1), options.json);
  int position = 1;
  for (const auto& record : loaded->records) printEntry(position++, record, options.json);
  return 0;
}

}  // namespace sorvan::cli
