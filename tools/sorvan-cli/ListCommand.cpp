// sorvan-cli list FILE: the port and the entries a load of FILE gives, as the load menu reads it.

#include <cstdio>

#include "CatalogueFile.h"
#include "CliCommands.h"
#include "StderrSink.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigStore.h"
#include "core/text/TerminalText.h"
#include "platform/FileStore.h"

namespace sorvan::cli {

int runList(const Args& args) {
  if (args.size() != 1) {
    std::fputs("usage: sorvan-cli list FILE\n", stderr);
    return 2;
  }
  StderrSink sink;
  platform::FileStore files;
  const auto loaded = loadCatalogueFile(files, args[0], sink);
  if (!loaded) return 1;
  // The port starts as the program starts, COM1, and the load may change it.
  std::printf("port: COM%d\n", loaded->port.value_or(1));
  int position = 1;
  for (const std::string_view record : loaded->records) {
    const char kind = catalogue::isFrameRecord(record) ? 'T' : 'S';
    const std::string name = text::terminalText(catalogue::entryName(record));
    std::printf("%d\t%c\t%s\n", position++, kind, name.c_str());
  }
  return 0;
}

}  // namespace sorvan::cli
