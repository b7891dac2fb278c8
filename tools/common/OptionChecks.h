#pragma once
// Checks of option values shared by the tools. A refused value gives a message that names the
// value and what is accepted; CLI11 puts the option's name in front. The checks that hand the
// option another text (a decimal number, an item index) go in with ->transform(), since
// CLI11's ->check() throws such changes away.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "core/frame/ValueLists.h"

namespace sorvan::tools {

// "\"52.00\" is not a bit duration; accepted: 20.0, 20.2 ... 680.8"
std::string refusal(const std::string& value, const std::string& what, const std::string& accepted);

// An integer from `low` to `high`, read as stored numbers are (decimal, or hexadecimal after
// "$", "x" or "0x"); the option receives it in decimal. `accepted` describes the range.
CLI::Validator integerIn(std::int64_t low, std::int64_t high, const std::string& what,
                         const std::string& accepted);

// A text that may not be empty (a path).
CLI::Validator nonEmpty(const std::string& what);

// An item of a frame value list written as the list shows it, leading blanks left out
// ("52.0"); the option receives the item's index.
CLI::Validator valueListItem(frame::ValueList list, const std::string& what);

// The items a list holds, for help and messages: "20.0, 20.2 ... 680.8".
std::string valueListRange(frame::ValueList list);

// The index of the item `value` names in `list`; -1 with `refused` saying why (calling the value
// `what`) when it names none.
int listItemIndex(frame::ValueList list, const std::string& value, const std::string& what,
                  std::string& refused);

}  // namespace sorvan::tools
