// The text helpers on any bytes: Windows-1252 <-> UTF-8 and the characters fields refuse,
// terminal output, the 1-based substring rules and the integer reader, each against what its
// rules say it must give.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/text/Cp1252.h"
#include "core/text/IntText.h"
#include "core/text/Substring.h"
#include "core/text/TerminalText.h"

namespace {

using namespace sorvan::text;

void require(bool condition) {
  if (!condition) std::abort();
}

bool isUndefined(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// True when `s` is UTF-8 with no C0 control, DEL or C1 control other than those allowed.
bool safeForTerminal(std::string_view s, bool lineBreaks) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b == '\n' && lineBreaks) continue;
    if (b < 0x20 || b == 0x7F) return false;
    if (b == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) < 0xA0) return false;
  }
  return true;
}

void checkConversions(std::string_view cp1252, std::string_view anyBytes) {
  const std::string utf8 = cp1252ToUtf8(cp1252);
  const std::string back = utf8ToCp1252(utf8);
  require(back.size() == cp1252.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    const auto b = static_cast<unsigned char>(cp1252[i]);
    require(back[i] == (isUndefined(b) ? '?' : cp1252[i]));
  }
  // Whatever comes in, every character becomes one byte at most.
  const std::string converted = utf8ToCp1252(anyBytes);
  require(converted.size() <= anyBytes.size());
  // A field refuses exactly what the conversion would turn into '?': nothing in a text that
  // came from Windows-1252 bytes but the five bytes it leaves undefined.
  const auto marks = [](std::string_view t) { return std::count(t.begin(), t.end(), '?'); };
  require(charactersWithoutCp1252Byte(anyBytes).empty() == (marks(converted) == marks(anyBytes)));
  const bool undefinedByte = std::any_of(cp1252.begin(), cp1252.end(), [](char c) {
    return isUndefined(static_cast<unsigned char>(c));
  });
  require(charactersWithoutCp1252Byte(utf8).empty() == !undefinedByte);
  require(safeForTerminal(terminalText(cp1252), false));
  require(safeForTerminal(terminalText(cp1252, LineBreaks::Kept), true));
}

void checkSubstrings(FuzzedDataProvider& data, std::string_view s) {
  const long from = data.ConsumeIntegralInRange<long>(-5, static_cast<long>(s.size()) + 5);
  const long count = data.ConsumeIntegralInRange<long>(-5, static_cast<long>(s.size()) + 5);
  const std::string piece = copy(s, from, count);
  const long start = std::max(from, 1L);
  if (start > static_cast<long>(s.size()) || count <= 0) {
    require(piece.empty());
  } else {
    require(piece ==
            s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
  }
  const std::string needle = data.ConsumeBytesAsString(data.ConsumeIntegralInRange(0, 3));
  const long at = pos(needle, s);
  const auto found = s.find(needle);
  require(at == (needle.empty() || found == std::string_view::npos ? 0 : long(found) + 1));
  (void)fieldBetween(s, needle, "!2!");
}

void checkIntegers(FuzzedDataProvider& data, std::string_view s) {
  // Plain decimal texts read as the standard reader reads them, within 64 bits.
  std::size_t i = s.find_first_not_of(' ');
  if (i == std::string_view::npos) i = s.size();
  std::string_view digits = s.substr(i);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  const bool plain =
      !digits.empty() && digits.front() != '-' && end == digits.data() + digits.size();
  if (plain && error == std::errc()) require(toInt64(s) == value);
  if (plain && error == std::errc::result_out_of_range) require(!toInt64(s));
  // Any value written in hexadecimal reads back, wrapped to the width.
  const std::uint64_t any = data.ConsumeIntegral<std::uint64_t>();
  char hex[24];
  const auto written = std::to_chars(hex, hex + sizeof hex, any, 16);
  const std::string text = "$" + std::string(hex, written.ptr);
  require(toInt64(text) == static_cast<std::int64_t>(any));
  if (any <= 0xFFFFFFFFu) require(toInt32(text) == static_cast<std::int32_t>(any));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(bytes), size);
  checkConversions(all, all);
  FuzzedDataProvider data(bytes, size);
  const std::string text = data.ConsumeRandomLengthString(64);
  checkSubstrings(data, text);
  checkIntegers(data, text);
  return 0;
}
