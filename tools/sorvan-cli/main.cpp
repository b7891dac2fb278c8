// sorvan-cli: Sorvan's frame encoder, catalogue files and module link from the shell.

#include <clocale>

#include "CliCommands.h"
#include "common/ToolRunner.h"

int main(int argc, char** argv) {
  // Numbers are always written and read with '.', whatever the user's locale.
  std::setlocale(LC_ALL, "C");
  sorvan::tools::ToolCommand program(
      "sorvan-cli", "Sorvan's frame encoder, catalogue files and module link from the shell.",
      "sorvan-cli COMMAND [OPTIONS] [ARGUMENTS]\nsorvan-cli [--help | --version]");
  program.addVersionFlag();
  program.footer("Run \"sorvan-cli COMMAND --help\" for a command's options and an example.");
  sorvan::cli::addEncodeCommand(program);
  sorvan::cli::addListCommand(program);
  sorvan::cli::addConvertCommand(program);
  sorvan::cli::addSendCommand(program);
  sorvan::cli::addQueryCommand(program);
  program.require_subcommand(0, 1);
  program.onParsed(
      [&program] {
        if (program.get_subcommands().empty()) {
          throw sorvan::tools::UsageError("give a command: encode, list, convert, send or query");
        }
      },
      {});
  return sorvan::tools::runTool(program, argc, argv);
}
