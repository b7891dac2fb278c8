// Configuration files and plain record lists of any bytes: a load either refuses with a
// message or gives a catalogue, and what loads must save and load again to the same catalogue
// (the program's save over the very file, and a conversion into a new one).
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/PlainRecordList.h"

namespace {

using namespace sorvan::catalogue;

void require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string_view> views(const std::vector<std::string>& records) {
  return {records.begin(), records.end()};
}

void checkSavedLoadsAgain(std::string_view existing, int port,
                          const std::vector<std::string>& records) {
  const std::string saved = buildConfigFile(existing, port, records);
  require(saved == buildConfigFile(keptSettings(existing), port, records));
  require(reloadMismatch(saved, port, views(records)).empty());
  const LoadedConfig again = parseConfigFile(saved, "saved.cfg");
  require(again.records == records);
  // Port 0 (none chosen) is stored as "COM0", which leaves the port as it was.
  require(again.port == (port >= 1 && port <= 12 ? std::optional<int>(port) : std::nullopt));
  // Saving again over the saved file changes nothing.
  require(buildConfigFile(saved, port, records) == saved);
}

void checkConfiguration(std::string_view bytes) {
  LoadedConfig loaded;
  try {
    loaded = parseConfigFile(bytes, "fuzz.cfg");
  } catch (const ConfigError& error) {
    require(error.what()[0] != '\0');
    return;
  }
  require(loaded.records.size() <= static_cast<std::size_t>(kMaxLoadedEntries));
  for (const std::string& record : loaded.records) require(!record.empty());
  // Saved over the very file it came from; a port that did not convert saves as none (0).
  checkSavedLoadsAgain(bytes, loaded.port.value_or(0), loaded.records);
}

void checkPlainList(std::string_view bytes) {
  std::vector<std::string> records;
  try {
    records = parsePlainRecordList(bytes, "fuzz.ini");
  } catch (const ConfigError& error) {
    require(error.what()[0] != '\0');
    return;
  }
  for (const std::string& record : records) {
    require(!record.empty());
    require(record.find_first_of("\r\n") == std::string::npos);
  }
  if (records.size() <= static_cast<std::size_t>(kMaxLoadedEntries)) {
    checkSavedLoadsAgain("", 1, records);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkConfiguration(bytes);
  checkPlainList(bytes);
  return 0;
}
