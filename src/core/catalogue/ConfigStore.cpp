#include "core/catalogue/ConfigStore.h"

namespace sorvan::catalogue {

namespace {

std::string cannotOpen(const std::string& fileName, const std::string& reason) {
  std::string message = "Cannot open file \"" + fileName + "\".";
  if (!reason.empty()) message += " " + reason;
  return message;
}

}  // namespace

ConfigLoad loadConfigFile(FileAccess& files, const std::string& path, const std::string& fileName) {
  FileRead file = files.read(path);
  if (file.status == FileRead::Status::Missing) return {};
  if (file.status == FileRead::Status::Unreadable) {
    throw ConfigError(cannotOpen(fileName, file.error));
  }
  return ConfigLoad{0, parseConfigFile(file.bytes, fileName)};
}

std::vector<std::string> loadPlainRecordList(FileAccess& files, const std::string& path,
                                             const std::string& fileName) {
  FileRead file = files.read(path);
  if (file.status != FileRead::Status::Ok) {
    throw ConfigError(
        cannotOpen(fileName, file.status == FileRead::Status::Missing && file.error.empty()
                                 ? "No such file or directory"
                                 : file.error));
  }
  return parsePlainRecordList(file.bytes);
}

ChosenFileLoad loadChosenFile(FileAccess& files, const std::string& path,
                              const std::string& fileName) {
  ChosenFileLoad loaded;
  if (isPlainRecordListName(path)) {
    loaded.found = true;
    loaded.plainList = true;
    loaded.config.records = loadPlainRecordList(files, path, fileName);
    return loaded;
  }
  ConfigLoad config = loadConfigFile(files, path, fileName);
  loaded.found = config.code == 0;
  loaded.config = std::move(config.config);
  return loaded;
}

bool saveConfigFile(FileAccess& files, const std::string& path, int port,
                    std::span<const std::string> records, std::string& error) {
  const FileRead existing = files.read(path);
  if (existing.status == FileRead::Status::Unreadable) {
    // Writing anyway would drop the sections and keys the file holds besides the catalogue.
    error = "Cannot read \"" + path + "\" to keep its other settings: " + existing.error;
    return false;
  }
  return files.save(path, buildConfigFile(existing.bytes, port, records), error);
}

}  // namespace sorvan::catalogue
