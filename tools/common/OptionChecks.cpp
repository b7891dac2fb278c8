#include "common/OptionChecks.h"

#include "core/text/IntText.h"

namespace sorvan::tools {
namespace {

std::string shownItem(frame::ValueList list, int index) {
  const std::string text = frame::itemText(list, index);
  return text.substr(text.find_first_not_of(' '));
}

}  // namespace

std::string refusal(const std::string& value, const std::string& what,
                    const std::string& accepted) {
  return "\"" + value + "\" is not " + what + "; accepted: " + accepted;
}

CLI::Validator integerIn(std::int64_t low, std::int64_t high, const std::string& what,
                         const std::string& accepted) {
  return CLI::Validator(
      [low, high, what, accepted](std::string& value) -> std::string {
        const auto number = text::toInt64(value);
        if (!number || *number < low || *number > high) return refusal(value, what, accepted);
        value = std::to_string(*number);
        return {};
      },
      std::string());
}

CLI::Validator nonEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& value) -> std::string {
        return value.empty() ? refusal(value, what, "a text that is not empty") : std::string();
      },
      std::string());
}

std::string valueListRange(frame::ValueList list) {
  return shownItem(list, 0) + ", " + shownItem(list, 1) + " ... " +
         shownItem(list, frame::itemCount(list) - 1);
}

std::string listItemRefusal(frame::ValueList list, const std::string& value,
                            const std::string& what) {
  if (frame::findItem(list, value) >= 0) return {};
  return refusal(value, what, valueListRange(list));
}

CLI::Validator valueListItem(frame::ValueList list, const std::string& what) {
  return CLI::Validator(
      [list, what](std::string& value) -> std::string {
        std::string refused = listItemRefusal(list, value, what);
        if (refused.empty()) value = std::to_string(frame::findItem(list, value));
        return refused;
      },
      std::string());
}

}  // namespace sorvan::tools
