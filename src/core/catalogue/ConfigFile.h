#pragma once
// Configuration files ("*.cfg", "LastSorvan.cfg") and plain record lists ("*ini") as bytes <->
// data. Texts are Windows-1252 bytes.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::catalogue {

// A configuration that cannot be loaded; the message names the file and what is wrong.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxLoadedEntries = 10000;

struct LoadedConfig {
  // The port to check (1..12), or nothing when "PortCom" leaves the port as it was.
  std::optional<int> port;
  std::vector<std::string> records;
};

// Reads a configuration file. "PortCom" ("COM1" when missing): upper-case "COM" followed by a
// number checks that port when it is 1..12; "COM" followed by anything that is not a number
// throws ConfigError naming `fileName` and the value. Records are "Item1".."Item10000" of
// "LIST", up to the first missing or empty one.
LoadedConfig parseConfigFile(std::string_view bytes, std::string_view fileName);

// The file SaveConfigFile writes: `existing` (the file's current bytes, empty when there is
// none) with "PortCom=COM<port>" set in place and "LIST" rebuilt as the last section; no
// "LIST" at all for an empty catalogue. A line break inside a record is written as a blank.
std::string buildConfigFile(std::string_view existing, int port,
                            std::span<const std::string> records);

// A plain record list: one record per line (CR LF, CR or LF), lines kept as they stand; a final
// line end adds no line, and empty lines are skipped since an empty record is unreadable.
std::vector<std::string> parsePlainRecordList(std::string_view bytes);

// True when the load menu reads `path` as a plain record list: it ends in lower-case "ini".
bool isPlainRecordListName(std::string_view path);

}  // namespace sorvan::catalogue
