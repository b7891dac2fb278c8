/*
 * Loads a configuration or record list for the command-line tool. Every failure is turned into an
 * error message through the sink and an empty result, rather than an exception reaching the
 * caller. Paths and names arrive as UTF-8 and are converted to Windows-1252 for messages and for
 * comparison with entry names. `findEntryRecord` builds on `loadCatalogueFile` to return one
 * record chosen by its entry name.
 */
#include "CatalogueFile.h"

#include <new>

#include "core/catalogue/CatalogueRecord.h"
#include "core/text/Cp1252.h"

namespace sorvan::cli {

std::optional<catalogue::ChosenFileLoad> loadCatalogueFile(platform::FileStore& files,
                                                           const std::string& path,
                                                           MessageSink& messages) {
  // The converted path is used in every message below, and is also passed to `loadChosenFile` for
  // its own messages.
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
  // A missing file is not thrown but marked by `found` being false.
  if (!loaded.found) {
    messages.showMessage("File not found: \"" + shownPath + "\"", "Error");
    return std::nullopt;
  }
  return loaded;
}

std::optional<std::string> findEntryRecord(const std::string& path, const std::string& name,
                                           MessageSink& messages) {
  platform::FileStore files;
  const auto loaded = loadCatalogueFile(files, path, messages);
  if (!loaded) return std::nullopt;
  const std::string wanted = text::utf8ToCp1252(name);
  // The first entry of that exact name, in catalogue order.
  for (const std::string_view record : loaded->records) {
    // Returns at the first match, so a later entry with the same name is never reached.
    if (catalogue::entryName(record) == wanted) return std::string(record);
  }
  messages.showMessage("Frame not found: \"" + wanted + "\"", "Error");
  return std::nullopt;
}

}  // namespace sorvan::cli
