#pragma once
// Loading and saving configurations through a FileAccess: what LoadConfigFile, SaveConfigFile,
// the load menu, the remote "LoadConfiguration" and sorvan-cli share.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/FileAccess.h"
#include "core/catalogue/PlainRecordList.h"

namespace sorvan::catalogue {

struct ConfigLoad {
  int code = 1;  // 0 read, 1 no file at the path (nothing to apply)
  LoadedConfig config;
};

// Throws ConfigError for a file that exists but cannot be read or is no configuration, and
// for a "PortCom" that does not convert; nothing is to be changed then. `fileName` is the path
// as messages show it (Windows-1252).
ConfigLoad loadConfigFile(FileAccess& files, const std::string& path, const std::string& fileName);
// The same, except that a "PortCom" that does not convert stops nothing: its message goes to
// `portProblem` and the records load without a port (the program's start).
ConfigLoad loadConfigFile(FileAccess& files, const std::string& path, const std::string& fileName,
                          std::string& portProblem);

// Throws ConfigError when the file is missing, cannot be read or is no record list.
std::vector<std::string> loadPlainRecordList(FileAccess& files, const std::string& path,
                                             const std::string& fileName);

// A file as the load menu reads it, kept as read: the records point into `bytes`, so a big
// file is held once.
struct ChosenFileLoad {
  bool found = false;      // false: a configuration file that does not exist (nothing to apply)
  bool plainList = false;  // read as a plain record list; the port is not touched then
  std::optional<int> port;
  std::vector<std::string_view> records;
  std::shared_ptr<const std::string> bytes;
};

// What the load menu does with a chosen file: a plain record list when the name ends in
// lower-case "ini", a configuration file otherwise. Throws ConfigError as the two loads do.
ChosenFileLoad loadChosenFile(FileAccess& files, const std::string& path,
                              const std::string& fileName);

// Writes the configuration, keeping the other sections and keys of an existing file. Refuses
// (false, `error` set) rather than overwrite a file it could not read, so nothing is lost.
bool saveConfigFile(FileAccess& files, const std::string& path, int port,
                    std::span<const std::string> records, std::string& error);

// The same for a catalogue that must arrive whole (a conversion): refuses, leaving `path`
// untouched, more entries than a load keeps and a file that would not load again as exactly
// this port and these records.
bool saveConfigFileChecked(FileAccess& files, const std::string& path, int port,
                           std::span<const std::string_view> records, std::string& error);

}  // namespace sorvan::catalogue
