/*
 * Wraps FileAccess around the ConfigFile and PlainRecordList readers and builders. Every read goes
 * through readForLoad, which turns Unreadable into ConfigError and leaves Missing to the caller.
 * Configuration loads take a missing file as nothing to apply, while plain lists take it as an
 * error. Saves read the existing file first to keep its other settings, then build and write. The
 * checked save also caps the entry count and re-reads the built bytes before anything touches the
 * disk.
 */
#include "core/catalogue/ConfigStore.h"

namespace sorvan::catalogue {

namespace {

std::string cannotOpen(const std::string& fileName, const std::string& reason) {
  std::string message = "Cannot open file \"" + fileName + "\".";
  // An empty reason gives only the first sentence, for example: Cannot open file "a.cfg".
  if (!reason.empty()) message += " " + reason;
  return message;
}

// The whole file, or ConfigError when it cannot be read; Missing is left to the caller.
FileRead readForLoad(FileAccess& files, const std::string& path, const std::string& fileName) {
  FileRead file = files.read(path);
  if (file.status == FileRead::Status::Unreadable) {
    throw ConfigError(cannotOpen(fileName, file.error));
  }
  return file;
}

FileRead readPlainList(FileAccess& files, const std::string& path, const std::string& fileName) {
  FileRead file = readForLoad(files, path, fileName);
  if (file.status == FileRead::Status::Missing) {
    // A missing plain list is an error, given a default reason when FileAccess supplies none.
    throw ConfigError(
        cannotOpen(fileName, file.error.empty() ? "No such file or directory" : file.error));
  }
  return file;
}

// The settings of the file being replaced that a save keeps (its old list is dropped at once,
// so a big file is not held beside the new one); false when it exists but cannot be read,
// since writing anyway would lose them.
bool readKeptSettings(FileAccess& files, const std::string& path, std::string& kept,
                      std::string& error) {
  const FileRead existing = files.read(path);
  // Only Unreadable refuses. A missing file goes on, so the first save creates it.
  if (existing.status == FileRead::Status::Unreadable) {
    error = "Cannot read \"" + path + "\" to keep its other settings: " + existing.error;
    return false;
  }
  kept = keptSettings(existing.bytes);
  return true;
}

}  // namespace

ConfigLoad loadConfigFile(FileAccess& files, const std::string& path, const std::string& fileName) {
  const FileRead file = readForLoad(files, path, fileName);
  // The default ConfigLoad carries code 1 and an empty config.
  if (file.status == FileRead::Status::Missing) return {};
  return ConfigLoad{0, parseConfigFile(file.bytes, fileName)};
}

ConfigLoad loadConfigFile(FileAccess& files, const std::string& path, const std::string& fileName,
                          std::string& portProblem) {
  const FileRead file = readForLoad(files, path, fileName);
  if (file.status == FileRead::Status::Missing) return {};
  return ConfigLoad{0, parseConfigFile(file.bytes, fileName, portProblem)};
}

std::vector<std::string> loadPlainRecordList(FileAccess& files, const std::string& path,
                                             const std::string& fileName) {
  return parsePlainRecordList(readPlainList(files, path, fileName).bytes, fileName);
}

ChosenFileLoad loadChosenFile(FileAccess& files, const std::string& path,
                              const std::string& fileName) {
  ChosenFileLoad loaded;
  // The name decides the read as well as the parser. A missing plain list throws in readPlainList,
  // so `found` stays false only for a configuration file.
  loaded.plainList = isPlainRecordListName(path);
  FileRead file =
      loaded.plainList ? readPlainList(files, path, fileName) : readForLoad(files, path, fileName);
  if (file.status == FileRead::Status::Missing) return loaded;
  loaded.found = true;
  // The bytes move into shared ownership before scanning, because the records are views into them.
  // Scanning `file.bytes` instead would leave them dangling once `file` goes away.
  loaded.bytes = std::make_shared<const std::string>(std::move(file.bytes));
  if (loaded.plainList) {
    loaded.records = scanPlainRecordList(*loaded.bytes, fileName);
  } else {
    ConfigView config = scanConfigFile(*loaded.bytes, fileName);
    loaded.port = config.port;
    loaded.records = std::move(config.records);
  }
  return loaded;
}

bool saveConfigFile(FileAccess& files, const std::string& path, int port,
                    std::span<const std::string> records, std::string& error) {
  std::string kept;
  // The function refuses before building anything when the existing file cannot be read.
  if (!readKeptSettings(files, path, kept, error)) return false;
  return files.save(path, buildConfigFile(kept, port, records), error);
}

bool saveConfigFileChecked(FileAccess& files, const std::string& path, int port,
                           std::span<const std::string_view> records, std::string& error) {
  // The cap is checked first, before any read, against kMaxLoadedEntries.
  if (records.size() > static_cast<std::size_t>(kMaxLoadedEntries)) {
    error = "Cannot write \"" + path + "\": the catalogue has " + std::to_string(records.size()) +
            " entries and a configuration file keeps only 10,000";
    return false;
  }
  std::string kept;
  if (!readKeptSettings(files, path, kept, error)) return false;
  const std::string bytes = buildConfigFile(kept, port, records);
  // This rejects what the builder writes but the reader takes differently. For example, with
  // records {"A", "", "B"}, Item2 is empty and the read stops there, giving "1 of the 3 entries
  // would load again".
  if (const std::string mismatch = reloadMismatch(bytes, port, records); !mismatch.empty()) {
    error = "Cannot write \"" + path + "\": it would not load again as the same catalogue (" +
            mismatch + ")";
    return false;
  }
  // The path is written only after every check has passed.
  return files.save(path, bytes, error);
}

}  // namespace sorvan::catalogue
