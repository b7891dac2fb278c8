#include "common/ToolCommand.h"

#include "common/CompletionWords.h"
#include "common/HelpFormatter.h"
#include "common/VersionText.h"

namespace sorvan::tools {

ToolCommand::ToolCommand(std::string name, std::string description, std::string synopsis,
                         std::string example)
    : CLI::App(std::move(description), std::move(name)),
      synopsis_(std::move(synopsis)),
      example_(std::move(example)) {
  set_help_flag("-h,--help", "print this help and exit");
  // A value given twice counts once, the later one, as a shell user overriding an alias does.
  option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  formatter(std::make_shared<HelpFormatter>());
  // For the completion script, not for users: no group keeps it out of the help.
  add_flag_callback(kCompletionWordsFlag, [this] { throw CompletionWordsCall(*this); })->group("");
}

ToolCommand& ToolCommand::addCommand(CLI::App& parent, std::string name, std::string description,
                                     std::string synopsis, std::string example) {
  auto command = std::make_shared<ToolCommand>(std::move(name), std::move(description),
                                               std::move(synopsis), std::move(example));
  ToolCommand& added = *command;
  parent.add_subcommand(std::move(command));
  return added;
}

std::string ToolCommand::commandPath() const {
  std::string path = get_name();
  for (const CLI::App* above = get_parent(); above != nullptr; above = above->get_parent()) {
    path = above->get_name() + " " + path;
  }
  return path;
}

void ToolCommand::addVersionFlag() {
  // Read from the program file only when asked for.
  set_version_flag("--version", std::function<std::string()>(&versionText),
                   "print the version and exit");
}

void ToolCommand::onParsed(std::function<void()> check, std::function<int()> work) {
  work_ = std::move(work);
  callback(std::move(check));
}

const ToolCommand& ToolCommand::chosenCommand() const {
  const ToolCommand* deepest = this;
  for (;;) {
    const auto chosen = deepest->get_subcommands();
    const auto* next = chosen.empty() ? nullptr : dynamic_cast<const ToolCommand*>(chosen.front());
    if (next == nullptr) return *deepest;
    deepest = next;
  }
}

}  // namespace sorvan::tools
