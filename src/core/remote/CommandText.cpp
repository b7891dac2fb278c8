/*
 * Splits a remote command into its word and argument, and takes the comma fields and list matches
 * that the frame panel command needs.
 */
#include "core/remote/CommandText.h"

namespace sorvan::remote {

CommandText splitCommand(std::string_view command) {
  const auto marker = command.find('>');
  if (marker == std::string_view::npos) return {std::string(command), {}};
  // substr clamps the count, so "SendF>Door" gives "Door", and an argument of 1200 characters
  // keeps its first 1000.
  const std::string_view argument = command.substr(marker + 1, kMaxArgumentLength);
  return {std::string(command.substr(0, marker)), std::string(argument)};
}

std::string takeNextField(std::string& rest, std::string& reply) {
  // After one failed field, later calls take nothing, so the caller can check `reply` once after
  // all its fields.
  if (!reply.empty()) return {};
  const auto comma = rest.find(',');
  if (comma == std::string::npos) {
    reply = "(Syntax error)";
    return {};
  }
  std::string field = rest.substr(0, comma);
  rest.erase(0, comma + 1);
  return field;
}

int findListItem(const std::vector<std::string>& items, std::string_view value) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string_view text = items[i];
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
    if (text == value) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace sorvan::remote
