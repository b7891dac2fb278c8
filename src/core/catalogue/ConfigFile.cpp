#include "core/catalogue/ConfigFile.h"

#include "core/catalogue/IniDocument.h"
#include "core/catalogue/TextLines.h"
#include "core/text/IntText.h"
#include "core/text/Substring.h"

namespace sorvan::catalogue {

namespace {

constexpr std::string_view kPortSection = "PORT";
constexpr std::string_view kPortKey = "PortCom";
constexpr std::string_view kListSection = "LIST";

std::string itemKey(std::size_t n) {
  return "Item" + std::to_string(n);
}

// A record never holds a line break; one that slipped in would cut the entry in two and turn
// its tail into a stray line, so it is written as a blank instead.
std::string oneLine(const std::string& record) {
  if (record.find_first_of("\r\n") == std::string::npos) return record;
  std::string line = record;
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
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

}  // namespace

LoadedConfig parseConfigFile(std::string_view bytes, std::string_view fileName) {
  const IniDocument document = IniDocument::parse(bytes);
  LoadedConfig config;
  config.port = portFromValue(document.value(kPortSection, kPortKey).value_or("COM1"), fileName);
  for (int n = 1; n <= kMaxLoadedEntries; ++n) {
    auto record = document.value(kListSection, itemKey(static_cast<std::size_t>(n)));
    if (!record || record->empty()) break;
    config.records.push_back(std::move(*record));
  }
  return config;
}

std::string buildConfigFile(std::string_view existing, int port,
                            std::span<const std::string> records) {
  IniDocument document = IniDocument::parse(existing);
  document.setValue(kPortSection, kPortKey, "COM" + std::to_string(port));
  document.removeSection(kListSection);
  for (std::size_t n = 0; n < records.size(); ++n) {
    document.appendEntry(kListSection, itemKey(n + 1), oneLine(records[n]));
  }
  return document.serialise();
}

std::vector<std::string> parsePlainRecordList(std::string_view bytes) {
  std::vector<std::string> records;
  for (const std::string_view line : splitLines(bytes)) {
    if (!line.empty()) records.emplace_back(line);
  }
  return records;
}

bool isPlainRecordListName(std::string_view path) {
  return path.ends_with("ini");
}

}  // namespace sorvan::catalogue
