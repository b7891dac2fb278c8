// sorvan-cli: Sorvan's frame encoder, catalogue files and module link from the shell.

#include <clocale>

#include "CliProgram.h"
#include "common/ToolRunner.h"

int main(int argc, char** argv) {
  // Numbers are always written and read with '.', whatever the user's locale.
  std::setlocale(LC_ALL, "C");
  const auto program = sorvan::cli::makeCliProgram();
  return sorvan::tools::runTool(*program, argc, argv);
}
