/*
 * Parses the COMn=device text of the variable and the ports file, and orders and numbers device
 * names found by a scan. parsePortMap splits on ';' and newlines, trims each entry and skips
 * blanks and '#' comments. It records each malformed entry as a quoted problem, and a later entry
 * for a port replaces an earlier one. orderSerialDevices keeps ttyUSB, ttyACM and ttyS names with
 * digits, sorted by family and then by number. numberPorts gives them COM1 onward.
 */
#include "platform/PortMapText.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace sorvan::platform {
namespace {

std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "COM7" (any case) -> 7 when 1..12.
std::optional<int> portNumber(std::string_view name) {
  // Four to eight characters allow one to five digits after COM, so stoi below cannot overflow;
  // "COM007" passes as 7.
  if (name.size() < 4 || name.size() > 8) return std::nullopt;
  for (int i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return std::nullopt;
  }
  const std::string_view digits = name.substr(3);
  if (!allDigits(digits)) return std::nullopt;
  const int n = std::stoi(std::string(digits));
  if (n < 1 || n > kPortCount) return std::nullopt;
  return n;
}

std::string problem(std::string_view entry, std::string_view why) {
  std::string text;
  text.reserve(entry.size() + why.size() + 4);
  text.append("\"").append(entry).append("\": ").append(why);
  return text;
}

void parseEntry(std::string_view entry, ParsedPortMap& out) {
  entry = trim(entry);
  // '\r' has been trimmed, so files with CRLF line ends parse the same.
  if (entry.empty() || entry.front() == '#') return;
  const auto eq = entry.find('=');
  if (eq == std::string_view::npos) {
    out.problems.push_back(problem(entry, "expected COMn=device"));
    return;
  }
  const auto number = portNumber(trim(entry.substr(0, eq)));
  const std::string_view path = trim(entry.substr(eq + 1));
  if (!number) {
    out.problems.push_back(problem(entry, "the port must be COM1 to COM12"));
  } else if (path.empty()) {
    out.problems.push_back(problem(entry, "no device path"));
  } else {
    // A later entry for the same port overwrites this one without any problem being reported.
    out.paths[*number] = std::string(path);
  }
}

struct DeviceKey {
  int family;  // 0 USB adapter, 1 ACM modem, 2 native port
  long number;
};

std::optional<DeviceKey> deviceKey(std::string_view name) {
  static constexpr std::string_view kPrefixes[] = {"ttyUSB", "ttyACM", "ttyS"};
  for (int family = 0; family < 3; ++family) {
    const std::string_view prefix = kPrefixes[family];
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    // Six digits at most keeps stol in range; a longer number, or a non-digit such as "ttyUSBx",
    // rejects the name without trying the other families.
    if (!allDigits(digits) || digits.size() > 6) return std::nullopt;
    return DeviceKey{family, std::stol(std::string(digits))};
  }
  return std::nullopt;
}

}  // namespace

ParsedPortMap parsePortMap(std::string_view text) {
  ParsedPortMap out;
  std::size_t start = 0;
  // The <= lets a text with no final separator parse its last entry: "a;b" reads entries at 0 and
  // 2, then start becomes 4 and ends the loop. Text ending in a separator yields one empty entry,
  // which parseEntry skips.
  while (start <= text.size()) {
    const auto end = text.find_first_of(";\n", start);
    const auto stop = end == std::string_view::npos ? text.size() : end;
    parseEntry(text.substr(start, stop - start), out);
    start = stop + 1;
  }
  return out;
}

std::vector<std::string> orderSerialDevices(std::vector<std::string> names) {
  std::erase_if(names, [](const std::string& n) { return !deviceKey(n); });
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Every name left has a key, because erase_if above removed the rest.
    const DeviceKey ka = *deviceKey(a);
    const DeviceKey kb = *deviceKey(b);
    // Family comes first, so ttyUSB10 precedes ttyACM0; numbers compare as numbers, so ttyUSB2
    // precedes ttyUSB10.
    if (ka.family != kb.family) return ka.family < kb.family;
    return ka.number < kb.number;
  });
  // Repeated names are adjacent after sorting, so unique removes them.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

PortPaths numberPorts(const std::vector<std::string>& devicePaths) {
  PortPaths paths;
  // The first device goes to COM1 and index 0 stays empty; devices past the twelfth get no number.
  for (std::size_t i = 0; i < devicePaths.size() && i < kPortCount; ++i) {
    paths[i + 1] = devicePaths[i];
  }
  return paths;
}

}  // namespace sorvan::platform
