/*
 * Builds the sorvan-cli program as a ToolCommand with a version flag and a help footer, then adds
 * each command's declarations in the order they are listed in help. It allows at most one command.
 * After parsing, it refuses a run with no command, naming the commands in the usage error.
 */
#include "CliProgram.h"

#include "CliCommands.h"

namespace sorvan::cli {
namespace {

// "give a command: encode, list, ... or version", from the declarations.
std::string commandList(const tools::ToolCommand& program) {
  const auto commands = program.get_subcommands([](const CLI::App*) { return true; });
  std::string text = "give a command: ";
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // Every name after the first gets ", " except the last, which gets " or ": for encode, export
    // and list the loop gives "encode", then ", export", then " or list".
    if (i > 0) text += i + 1 == commands.size() ? " or " : ", ";
    text += commands[i]->get_name();
  }
  return text;
}

}  // namespace

std::unique_ptr<tools::ToolCommand> makeCliProgram() {
  auto program = std::make_unique<tools::ToolCommand>(
      "sorvan-cli", "Sorvan's frame encoder, catalogue files and module link from the shell.",
      "sorvan-cli COMMAND [OPTIONS] [ARGUMENTS]\nsorvan-cli [--help | --version]");
  program->addVersionFlag();
  program->footer("Run \"sorvan-cli COMMAND --help\" for a command's options and an example.");
  addEncodeCommand(*program);
  addExportCommand(*program);
  addListCommand(*program);
  addConvertCommand(*program);
  addSendCommand(*program);
  addQueryCommand(*program);
  addPortsCommand(*program);
  addCheckCommand(*program);
  addRunCommand(*program);
  addVersionCommand(*program);
  // Zero commands pass the parser itself; the callback below turns that case into a usage error
  // listing the commands.
  program->require_subcommand(0, 1);
  // The callback holds a raw pointer to the program, so it is only valid while the returned
  // unique_ptr keeps the program alive.
  const tools::ToolCommand* declared = program.get();
  program->onParsed(
      [declared] {
        if (declared->get_subcommands().empty()) throw tools::UsageError(commandList(*declared));
      },
      {});
  return program;
}

}  // namespace sorvan::cli
