/*
 * Builds the completionWords lines: first one "command NAME" line for each subcommand, then the
 * "argument", "flag" or "option" lines for each option in shownOptions order. Options of no group,
 * such as the completion flag itself, are therefore never offered.
 */
#include "common/CompletionWords.h"

#include "common/HelpFormatter.h"

namespace sorvan::tools {
namespace {

// The long names, as a user types them; the short ones only when there is no long one.
std::vector<std::string> typedNames(const CLI::Option& option) {
  std::vector<std::string> names;
  for (const auto& name : option.get_lnames()) names.push_back("--" + name);
  if (names.empty()) {
    for (const auto& name : option.get_snames()) names.push_back("-" + name);
  }
  return names;
}

std::string optionWords(const CLI::Option& option) {
  if (option.get_positional()) return "argument " + option.get_name() + "\n";
  // An option whose maximum expected count is above zero takes a value, so it is listed as
  // "option" with a value name: its option text when set, otherwise its type name.
  const bool takesValue = option.get_expected_max() > 0;
  const std::string value =
      option.get_option_text().empty() ? option.get_type_name() : option.get_option_text();
  std::string lines;
  for (const std::string& name : typedNames(option)) {
    lines += takesValue ? "option " + name + " " + value + "\n" : "flag " + name + "\n";
  }
  return lines;
}

}  // namespace

std::string completionWords(const CLI::App& command) {
  std::string lines;
  // A predicate that accepts everything lists every declared subcommand, not only the ones named
  // on the command line.
  for (const CLI::App* sub : command.get_subcommands([](const CLI::App*) { return true; })) {
    lines += "command " + sub->get_name() + "\n";
  }
  for (const CLI::Option* option : shownOptions(command)) lines += optionWords(*option);
  return lines;
}

}  // namespace sorvan::tools
