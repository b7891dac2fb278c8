#include "core/catalogue/ConfigFile.h"

#include <algorithm>

#include "core/catalogue/IniDocument.h"
#include "core/catalogue/IniLineReader.h"
#include "core/text/IntText.h"
#include "core/text/Substring.h"

namespace sorvan::catalogue {

namespace {

constexpr std::string_view kPortSection = "PORT";
constexpr std::string_view kPortKey = "PortCom";
constexpr std::string_view kListSection = "LIST";

// n of a key "Item<n>" (any case, no leading zero) for n = 1..kMaxLoadedEntries; 0 otherwise.
int itemNumber(std::string_view key) {
  if (key.size() < 5 || key.size() > 9 || !equalFolded(key.substr(0, 4), "item")) return 0;
  const std::string_view digits = key.substr(4);
  if (digits.front() == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n <= kMaxLoadedEntries ? n : 0;
}

// "COM" + number: the port when it is 1..12, nothing otherwise; "COM" + no number throws.
std::optional<int> portFromValue(const std::string& value, std::string_view fileName) {
  if (text::copy(value, 1, 3) != "COM") return std::nullopt;
  const std::string digits = text::copy(value, 4, 3);
  const auto number = text::toInt32(digits);
  if (!number) {
    throw ConfigError("Invalid port \"" + value + "\" (PortCom) in \"" + std::string(fileName) +
                      "\": '" + digits + "' is not a valid integer value");
  }
  if (*number < 1 || *number > 12) return std::nullopt;
  return *number;
}

// What a load looks up, each taken from its first occurrence: "PortCom" of the first "PORT"
// section and "Item<n>" of the first "LIST" section.
struct Lookups {
  bool hasPort = false;
  bool hasList = false;
  std::optional<std::string_view> portCom;
  std::vector<std::pair<int, std::string_view>> items;  // "Item<n>" in file order
};

Lookups readLookups(std::string_view bytes) {
  enum class In { Other, Port, List };
  Lookups found;
  In in = In::Other;
  IniLineReader reader(bytes);
  for (IniLine line; reader.next(line);) {
    if (line.kind == IniLine::Kind::Section) {
      const bool port = equalFolded(line.name, kPortSection);
      const bool list = equalFolded(line.name, kListSection);
      in = (port && !found.hasPort) ? In::Port : (list && !found.hasList) ? In::List : In::Other;
      found.hasPort = found.hasPort || port;
      found.hasList = found.hasList || list;
    } else if (line.kind != IniLine::Kind::Entry) {
      continue;
    } else if (in == In::Port && !found.portCom && equalFolded(line.name, kPortKey)) {
      found.portCom = line.value;
    } else if (in == In::List) {
      if (const int n = itemNumber(line.name); n > 0) found.items.emplace_back(n, line.value);
    }
  }
  return found;
}

// "Item1", "Item2"... up to the first missing or empty one, each from its first occurrence.
std::vector<std::string_view> listedRecords(std::vector<std::pair<int, std::string_view>> items) {
  // Sorted by number, the first occurrence of each number stays ahead of the later ones.
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string_view> records;
  for (const auto& [n, value] : items) {
    const int next = static_cast<int>(records.size()) + 1;
    if (n < next) continue;  // a later occurrence of a number already taken
    if (n > next || value.empty()) break;
    records.push_back(value);
  }
  return records;
}

// A line break inside a record would cut the entry in two and turn its tail into a stray
// line, so it is written as a blank instead.
void appendOneLine(std::string& out, std::string_view record) {
  const std::size_t from = out.size();
  out += record;
  std::replace_if(
      out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
      [](char c) { return c == '\r' || c == '\n'; }, ' ');
}

template <typename Record>
std::string build(std::string_view existing, int port, std::span<const Record> records) {
  // The LIST section is rebuilt as the last one, so the old one is not even read.
  IniDocument document = IniDocument::parse(existing, kListSection);
  document.setValue(kPortSection, kPortKey, "COM" + std::to_string(port));
  std::string out = document.serialise();
  if (records.empty()) return out;
  std::size_t size = out.size() + 10;
  for (const auto& record : records) size += record.size() + 16;
  out.reserve(size);
  out += '[';
  out += kListSection;
  out += "]\r\n";
  for (std::size_t n = 0; n < records.size(); ++n) {
    out += "Item";
    out += std::to_string(n + 1);
    out += '=';
    appendOneLine(out, records[n]);
    out += "\r\n";
  }
  out += "\r\n";
  return out;
}

}  // namespace

namespace {

// The records, and the port unless "PortCom" does not convert (then its message goes to
// `portProblem`).
ConfigView scanLeniently(std::string_view bytes, std::string_view fileName,
                         std::string& portProblem) {
  Lookups found = readLookups(bytes);
  if (!found.hasPort && !found.hasList) {
    throw ConfigError("\"" + std::string(fileName) +
                      "\" is not a Sorvan configuration file: it has neither a [PORT] nor a "
                      "[LIST] section");
  }
  ConfigView config;
  try {
    config.port = portFromValue(std::string(found.portCom.value_or("COM1")), fileName);
  } catch (const ConfigError& error) {
    portProblem = error.what();
  }
  config.records = listedRecords(std::move(found.items));
  return config;
}

}  // namespace

ConfigView scanConfigFile(std::string_view bytes, std::string_view fileName) {
  std::string portProblem;
  ConfigView config = scanLeniently(bytes, fileName, portProblem);
  if (!portProblem.empty()) throw ConfigError(portProblem);
  return config;
}

LoadedConfig parseConfigFile(std::string_view bytes, std::string_view fileName) {
  ConfigView view = scanConfigFile(bytes, fileName);
  return LoadedConfig{view.port, {view.records.begin(), view.records.end()}};
}

LoadedConfig parseConfigFile(std::string_view bytes, std::string_view fileName,
                             std::string& portProblem) {
  ConfigView view = scanLeniently(bytes, fileName, portProblem);
  return LoadedConfig{view.port, {view.records.begin(), view.records.end()}};
}

std::string buildConfigFile(std::string_view existing, int port,
                            std::span<const std::string> records) {
  return build(existing, port, records);
}

std::string buildConfigFile(std::string_view existing, int port,
                            std::span<const std::string_view> records) {
  return build(existing, port, records);
}

std::string keptSettings(std::string_view existing) {
  return IniDocument::parse(existing, kListSection).serialise();
}

std::string reloadMismatch(std::string_view bytes, int port,
                           std::span<const std::string_view> records) {
  ConfigView again;
  try {
    again = scanConfigFile(bytes, "the written file");
  } catch (const ConfigError& error) {
    return error.what();
  }
  const std::optional<int> expectedPort =
      port >= 1 && port <= 12 ? std::optional<int>(port) : std::nullopt;
  if (again.port != expectedPort) return "the port would read back as another one";
  const std::size_t common = std::min(again.records.size(), records.size());
  for (std::size_t n = 0; n < common; ++n) {
    if (again.records[n] != records[n]) {
      return "entry " + std::to_string(n + 1) + " would read back as \"" +
             std::string(again.records[n]) + "\"";
    }
  }
  if (again.records.size() != records.size()) {
    return std::to_string(again.records.size()) + " of the " + std::to_string(records.size()) +
           " entries would load again";
  }
  return {};
}

}  // namespace sorvan::catalogue
