/*
 * Gathers a script's lines and the catalogue its Send statements look frame names up in.
 * loadScriptSource first loads the records, from --config or from the program's last
 * configuration, and then reads the lines either from a text file or from a script entry among
 * those records. Any failure is reported to the message sink and yields nothing. Paths and names
 * arrive as UTF-8 and are turned into Windows-1252, both for messages and for comparing with entry
 * names.
 */
#include "ScriptSource.h"

#include <string_view>

#include "CatalogueFile.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/TextLines.h"
#include "core/text/Cp1252.h"
#include "platform/ConfigLocation.h"
#include "platform/FileStore.h"

namespace sorvan::cli {

namespace {

std::optional<std::vector<std::string>> loadRecords(const ScriptSourceOptions& options,
                                                    MessageSink& messages) {
  platform::FileStore files;
  // The program's own configuration path is used only when no FILE was given.
  const std::string path = options.config.value_or(platform::lastConfigurationPath());
  // Only the default file may be missing, and then it counts as an empty catalogue; a missing FILE
  // that was given goes on to loadCatalogueFile, which reports it.
  if (!options.config && files.read(path).status == catalogue::FileRead::Status::Missing) {
    return std::vector<std::string>{};
  }
  const auto loaded = loadCatalogueFile(files, path, messages);
  if (!loaded) return std::nullopt;
  return std::vector<std::string>(loaded->records.begin(), loaded->records.end());
}

std::optional<std::vector<std::string>> readScriptFile(const std::string& path,
                                                       MessageSink& messages) {
  const catalogue::FileRead read = platform::readWholeFile(path);
  // The path is converted because the messages are in Windows-1252, unlike the UTF-8 path that was
  // given.
  const std::string shown = text::utf8ToCp1252(path);
  if (read.status == catalogue::FileRead::Status::Missing) {
    messages.showMessage("File not found: \"" + shown + "\"", "Error");
    return std::nullopt;
  }
  if (read.status != catalogue::FileRead::Status::Ok) {
    messages.showMessage("\"" + shown + "\" cannot be read: " + text::utf8ToCp1252(read.error),
                         "Error");
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (const std::string_view line : catalogue::splitLines(read.bytes)) lines.emplace_back(line);
  return lines;
}

// The lines of the first script entry named `name` (frames of that name are passed over).
std::optional<std::vector<std::string>> scriptEntryLines(const std::vector<std::string>& records,
                                                         const std::string& name,
                                                         MessageSink& messages) {
  const std::string wanted = text::utf8ToCp1252(name);
  for (const std::string& record : records) {
    // Empty records and frame records (those beginning with 'T') are skipped, so a frame with the
    // same name is never taken; with duplicate script names, the first in list order wins.
    if (record.empty() || record.front() == 'T' || catalogue::entryName(record) != wanted) {
      continue;
    }
    return catalogue::scriptLines(catalogue::scriptBodyOf(record));
  }
  messages.showMessage("Script not found: \"" + wanted + "\"", "Error");
  return std::nullopt;
}

}  // namespace

std::optional<ScriptSource> loadScriptSource(const ScriptSourceOptions& options,
                                             MessageSink& messages) {
  std::optional<std::vector<std::string>> records = loadRecords(options, messages);
  if (!records) return std::nullopt;
  // A --file takes the place of a script entry; settle has already made sure only one of the two
  // was given.
  std::optional<std::vector<std::string>> lines =
      options.file ? readScriptFile(*options.file, messages)
                   : scriptEntryLines(*records, options.script.value_or(std::string()), messages);
  if (!lines) return std::nullopt;
  // The lines and the records are moved into the result rather than copied.
  return ScriptSource{std::move(*lines), std::move(*records)};
}

}  // namespace sorvan::cli
