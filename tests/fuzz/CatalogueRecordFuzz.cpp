// Catalogue records of any bytes through the readers every kind shares: the kind, the names,
// the copy, script bodies and lines, the lookup by name, and the frame command a transmission
// takes from field 4. Each is checked against what the record rules say it must give.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/FrameRecord.h"
#include "core/module/FrameCommand.h"
#include "core/text/Cp1252.h"

namespace {

using namespace sorvan::catalogue;

void require(bool condition) {
  if (!condition) std::abort();
}

// Character 3 up to `marker` (0-based search), empty when it is missing or comes too early.
std::string nameUpTo(std::string_view record, std::string_view marker) {
  const auto at = record.find(marker);
  return at == std::string_view::npos || at <= 2 ? "" : std::string(record.substr(2, at - 2));
}

void checkNamesAndCopy(std::string_view record) {
  require(entryName(record) == nameUpTo(record, "!1!"));
  require(drawnName(record) == nameUpTo(record, "!"));
  if (record.empty()) return;
  const bool frame = record.front() == 'T';
  require(isFrameRecord(record) == frame);
  const std::string copy = copyRecord(record);
  const auto marker = record.find("!1!");
  const std::string_view tail = marker != std::string_view::npos ? record.substr(marker + 3)
                                : record.size() > 2              ? record.substr(2)
                                                                 : std::string_view{};
  const std::string head = frame ? "T:NewFrame!1!" : "S:NewScript!1!";
  require(copy == head + std::string(tail));
  require(entryName(copy) == (frame ? "NewFrame" : "NewScript"));
}

void checkScript(std::string_view record) {
  const std::string body = scriptBodyOf(record);
  const std::vector<std::string> lines = scriptLines(body);
  const bool closed = body.empty() || body.back() == sorvan::text::kPilcrow;
  require(scriptBody(lines) == (closed ? body : body + sorvan::text::kPilcrow));
  const auto pilcrows = std::count(body.begin(), body.end(), sorvan::text::kPilcrow);
  require(scriptText(body).size() == body.size() + static_cast<std::size_t>(pilcrows));
  // A script saved from those lines shows them again, unless the saved text holds an "!2!"
  // before its end (a line with the marker, or one starting "2!" right after "!1!"): records
  // are read by the first occurrence of each marker.
  const std::string saved = "!1!" + scriptBody(lines);
  if (saved.find("!2!") == std::string::npos) {
    require(scriptLines(scriptBodyOf(buildScriptRecord("x", lines))) == lines);
  }
}

void checkLookup(std::string_view bytes) {
  std::vector<std::string> records;
  std::string_view rest = bytes;
  for (auto cut = rest.find('\n'); cut != std::string_view::npos; cut = rest.find('\n')) {
    records.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  if (records.empty()) return;
  const std::string wanted = entryName(records.back());
  const std::int32_t at = findCatalogueEntry(records, wanted);
  require(at >= 0 && entryName(records[static_cast<std::size_t>(at)]) == wanted);
  for (std::int32_t i = 0; i < at; ++i) {
    require(entryName(records[static_cast<std::size_t>(i)]) != wanted);
  }
}

void checkCommand(std::string_view record) {
  const auto command = readFrameRecord(record).command;
  if (!command) return;
  const std::string digits = frameRecordField(record, 4);
  require(!command->empty() && command->size() <= kMaxCommandBytes);
  require(command->size() == digits.size() / 2);
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < command->size(); ++i) {
    const std::uint8_t b = (*command)[i];
    require(std::toupper(static_cast<unsigned char>(digits[2 * i])) == kHex[b >> 4]);
    require(std::toupper(static_cast<unsigned char>(digits[2 * i + 1])) == kHex[b & 15]);
  }
  // Any length and settle index a caller hands over give a limit of at least a second.
  const int length = static_cast<int>(record.size() % 1000) - 200;
  const int settle = static_cast<int>(command->size() * 37 % 900) - 100;
  require(sorvan::module::acknowledgementTimeLimit(*command, length, settle) >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view record = bytes.substr(0, bytes.find('\n'));
  checkNamesAndCopy(record);
  checkScript(record);
  checkCommand(record);
  checkLookup(bytes);
  return 0;
}
