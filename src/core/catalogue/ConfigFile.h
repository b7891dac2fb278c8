#pragma once
// Configuration files ("*.cfg", "LastSorvan.cfg") as bytes <-> data. Texts are Windows-1252
// bytes.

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

// The same, its records pointing into the bytes read, so a big file is not held twice.
struct ConfigView {
  std::optional<int> port;
  std::vector<std::string_view> records;
};

// Reads a configuration file. "PortCom" ("COM1" when missing): upper-case "COM" followed by a
// number checks that port when it is 1..12; "COM" followed by anything that is not a number
// throws ConfigError naming `fileName` and the value. Records are "Item1".."Item10000" of
// "LIST", up to the first missing or empty one. A file with neither a "PORT" nor a "LIST"
// section (random bytes, a plain list, UTF-16 text) is no configuration: ConfigError, rather
// than an empty catalogue that would replace the user's.
LoadedConfig parseConfigFile(std::string_view bytes, std::string_view fileName);
ConfigView scanConfigFile(std::string_view bytes, std::string_view fileName);
// The same, except that a "PortCom" that does not convert stops nothing: its message goes to
// `portProblem`, no port is given and the records are read (the program's start).
LoadedConfig parseConfigFile(std::string_view bytes, std::string_view fileName,
                             std::string& portProblem);

// The file SaveConfigFile writes: `existing` (the file's current bytes, empty when there is
// none) with "PortCom=COM<port>" set in place and "LIST" rebuilt as the last section; no
// "LIST" at all for an empty catalogue. A line break inside a record is written as a blank.
std::string buildConfigFile(std::string_view existing, int port,
                            std::span<const std::string> records);
std::string buildConfigFile(std::string_view existing, int port,
                            std::span<const std::string_view> records);

// What a save keeps of the file it replaces: the file without its "LIST" sections, which
// are rebuilt. Building from it gives the same file as building from `existing`.
std::string keptSettings(std::string_view existing);

// Why `bytes` would not load again as `port` (0..12; 0 or none leaves the port as it was) and
// exactly `records`; empty when it would.
std::string reloadMismatch(std::string_view bytes, int port,
                           std::span<const std::string_view> records);

}  // namespace sorvan::catalogue
