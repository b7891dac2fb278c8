// sorvan-cli convert IN OUT: load IN as the load menu would and save it to OUT as the save menu
// would, keeping OUT's other sections.

#include <cstdio>
#include <new>

#include "CatalogueFile.h"
#include "CliCommands.h"
#include "StderrSink.h"
#include "core/catalogue/ConfigStore.h"
#include "core/text/Cp1252.h"
#include "platform/FileStore.h"

namespace sorvan::cli {

int runConvert(const ConvertOptions& options) {
  StderrSink sink;
  platform::FileStore files;
  const auto loaded = loadCatalogueFile(files, options.in, sink);
  if (!loaded) return 1;
  std::string error;
  bool saved = false;
  try {
    // What loads must arrive whole: the output is checked to load again as this catalogue.
    saved = catalogue::saveConfigFileChecked(files, options.out, loaded->port.value_or(1),
                                             loaded->records, error);
  } catch (const std::bad_alloc&) {
    error = "Not enough memory to write \"" + options.out + "\"";
  }
  if (!saved) {
    // Unlike the program's silent save, a tool must say that nothing was written.
    sink.showMessage(text::utf8ToCp1252(error), "Error");
    return 1;
  }
  return 0;
}

}  // namespace sorvan::cli
