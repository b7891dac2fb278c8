/*
 * Lays out help for ToolCommand apps and leaves other apps to the CLI11 default. The output is the
 * description, the usage lines, then command rows or argument and option rows, each wrapped into
 * two columns by wrapped(). shownOptions also serves CompletionWords, so help and completion list
 * the same options.
 */
#include "common/HelpFormatter.h"

#include <sstream>

#include "common/ToolCommand.h"

namespace sorvan::tools {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kNameColumn = 24;

// Columns a UTF-8 text takes on a terminal ("µs" takes two).
std::size_t columns(const std::string& text) {
  std::size_t count = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "µs" is three
  // bytes but two columns.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// `text` broken into lines of at most kWidth columns, each after `indent` blanks; the first
// line goes on after `first` (which is padded to the indent) when it fits.
std::string wrapped(const std::string& first, const std::string& text, std::size_t indent) {
  std::string out = first;
  std::size_t column = columns(first);
  // The names need at least two blanks before the description column. If "  -h, --help" and its
  // padding would reach past kNameColumn, the description starts on the next line instead.
  if (!first.empty() && column + 2 > indent) {
    out += '\n';
    column = 0;
  }
  std::istringstream words(text);
  bool lineEmpty = true;
  for (std::string word; words >> word;) {
    // The line breaks before a word that would pass kWidth. A word longer than a whole line still
    // goes alone on its own line rather than being split.
    if (!lineEmpty && column + 1 + columns(word) > kWidth) {
      out += '\n';
      column = 0;
      lineEmpty = true;
    }
    if (lineEmpty) {
      // Pads from the current column to the indent. On the first line this fills the gap after the
      // option names.
      out.append(indent - column, ' ');
      column = indent;
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += columns(word);
    lineEmpty = false;
  }
  return out + '\n';
}

std::string optionNames(const CLI::Option& option) {
  if (option.get_positional()) return option.get_name();
  std::string names;
  // Short names come before long ones, so a flag reads "-h, --help" followed by its option text.
  for (const auto& s : option.get_snames()) names += (names.empty() ? "-" : ", -") + s;
  for (const auto& l : option.get_lnames()) names += (names.empty() ? "--" : ", --") + l;
  if (!option.get_option_text().empty()) names += " " + option.get_option_text();
  return names;
}

std::string optionRows(const std::string& title, const std::vector<const CLI::Option*>& options) {
  if (options.empty()) return {};
  std::string out = "\n" + title + ":\n";
  for (const CLI::Option* option : options) {
    out += wrapped("  " + optionNames(*option), option->get_description(), kNameColumn);
  }
  return out;
}

std::string commandRows(const CLI::App& app) {
  const auto commands = app.get_subcommands([](const CLI::App*) { return true; });
  if (commands.empty()) return {};
  std::string out = "\nCommands:\n";
  for (const CLI::App* command : commands) {
    // ToolCommand subcommands show their synopsis lines, and any other subcommand shows just its
    // name. The description follows each one, indented six columns.
    const auto* tool = dynamic_cast<const ToolCommand*>(command);
    std::istringstream lines(tool != nullptr ? tool->synopsis() : command->get_name());
    for (std::string line; std::getline(lines, line);) out += "  " + line + "\n";
    out += wrapped("", command->get_description(), 6);
  }
  return out;
}

std::string optionSections(const CLI::App& app) {
  std::vector<const CLI::Option*> arguments, options;
  for (const CLI::Option* option : shownOptions(app)) {
    (option->get_positional() ? arguments : options).push_back(option);
  }
  return optionRows("Arguments", arguments) + optionRows("Options", options);
}

}  // namespace

std::vector<const CLI::Option*> shownOptions(const CLI::App& app) {
  std::vector<const CLI::Option*> shown, last;
  for (const CLI::Option* option : app.get_options()) {
    // An empty group marks a hidden option, such as the completion flag.
    if (option->get_group().empty()) continue;
    const bool programFlag = option == app.get_help_ptr() || option == app.get_version_ptr();
    (programFlag ? last : shown).push_back(option);  // the program's own flags close the list
  }
  shown.insert(shown.end(), last.begin(), last.end());
  return shown;
}

std::string usageLines(const std::string& synopsis) {
  std::string out;
  std::istringstream lines(synopsis);
  for (std::string line; std::getline(lines, line);) {
    out += (out.empty() ? "usage: " : "       ") + line + "\n";
  }
  return out;
}

std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
  const auto* tool = dynamic_cast<const ToolCommand*>(app);
  // Only ToolCommand apps carry a synopsis and an example, so every other app keeps the library
  // layout.
  if (tool == nullptr) return CLI::Formatter::make_help(app, std::move(name), mode);
  std::string out = wrapped("", tool->get_description(), 0);
  out += "\n" + usageLines(tool->synopsis());
  out += commandRows(*tool);
  out += optionSections(*tool);
  if (!tool->example().empty()) out += "\nExample:\n  " + tool->example() + "\n";
  if (!tool->get_footer().empty()) out += "\n" + tool->get_footer() + "\n";
  return out;
}

}  // namespace sorvan::tools
