#include "CatalogueFile.h"

#include <new>

#include "core/text/Cp1252.h"

namespace sorvan::cli {

std::optional<catalogue::ChosenFileLoad> loadCatalogueFile(platform::FileStore& files,
                                                           const std::string& path,
                                                           MessageSink& messages) {
  const std::string shownPath = text::utf8ToCp1252(path);
  catalogue::ChosenFileLoad loaded;
  try {
    loaded = catalogue::loadChosenFile(files, path, shownPath);
  } catch (const catalogue::ConfigError& error) {
    messages.showMessage(error.what(), "Error");
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    // A file bigger than the memory the process may use: said plainly, not an abort.
    messages.showMessage("Not enough memory to load \"" + shownPath + "\"", "Error");
    return std::nullopt;
  }
  if (!loaded.found) {
    messages.showMessage("File not found: \"" + shownPath + "\"", "Error");
    return std::nullopt;
  }
  return loaded;
}

}  // namespace sorvan::cli
