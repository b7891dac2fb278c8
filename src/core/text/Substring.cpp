/*
 * Implements the 1-based copy and pos rules. fieldBetween finds both markers with pos and passes
 * the gap between them to copy, whose clamping then decides the result.
 */
#include "core/text/Substring.h"

namespace sorvan::text {

std::string copy(std::string_view s, long from, long count) {
  const long length = static_cast<long>(s.size());
  if (from < 1) from = 1;
  if (from > length || count <= 0) return {};
  // For a length of 5 and a from of 4, available is 2, so a count of 10 becomes 2.
  const long available = length - from + 1;
  if (count > available) count = available;
  return std::string(s.substr(static_cast<size_t>(from - 1), static_cast<size_t>(count)));
}

long pos(std::string_view needle, std::string_view s) {
  if (needle.empty()) return 0;
  const auto at = s.find(needle);
  return at == std::string_view::npos ? 0 : static_cast<long>(at) + 1;
}

std::string fieldBetween(std::string_view record, std::string_view startMarker,
                         std::string_view endMarker) {
  const long p = pos(startMarker, record);
  const long q = pos(endMarker, record);
  const long width = static_cast<long>(startMarker.size());
  return copy(record, p + width, q - p - width);
}

}  // namespace sorvan::text
