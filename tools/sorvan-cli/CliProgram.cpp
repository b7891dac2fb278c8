#include "CliProgram.h"

#include "CliCommands.h"

namespace sorvan::cli {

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
  addCheckCommand(*program);
  addRunCommand(*program);
  addVersionCommand(*program);
  program->require_subcommand(0, 1);
  const tools::ToolCommand* declared = program.get();
  program->onParsed(
      [declared] {
        if (declared->get_subcommands().empty()) {
          throw tools::UsageError("give a command: encode, list, convert, send or query");
        }
      },
      {});
  return program;
}

}  // namespace sorvan::cli
