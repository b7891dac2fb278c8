/*
 * The validators return an empty string to accept a value and a refusal message to refuse it.
 * Because they are installed with transform(), they may rewrite the value the option finally
 * receives.
 */
#include "common/OptionChecks.h"

#include "core/text/IntText.h"

namespace sorvan::tools {
namespace {

std::string shownItem(frame::ValueList list, int index) {
  const std::string text = frame::itemText(list, index);
  // List items are shown padded with leading blanks, and those blanks are cut so the user can type
  // the item as seen.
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
        // The option gets the parsed number back as decimal text, whatever form was typed.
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
  // Shows the first two items and the last one, joined as "20.0, 20.2 ... 680.8".
  return shownItem(list, 0) + ", " + shownItem(list, 1) + " ... " +
         shownItem(list, frame::itemCount(list) - 1);
}

int listItemIndex(frame::ValueList list, const std::string& value, const std::string& what,
                  std::string& refused) {
  const int index = frame::findItem(list, value);
  // `refused` is set only on failure, so callers must test the index rather than the message.
  if (index < 0) refused = refusal(value, what, valueListRange(list));
  return index;
}

CLI::Validator valueListItem(frame::ValueList list, const std::string& what) {
  return CLI::Validator(
      [list, what](std::string& value) -> std::string {
        std::string refused;
        const int index = listItemIndex(list, value, what, refused);
        // The item's index replaces the typed text. The message stays empty on success, which
        // tells CLI11 the value was accepted.
        if (index >= 0) value = std::to_string(index);
        return refused;
      },
      std::string());
}

}  // namespace sorvan::tools
