// The command lines of "sorvan-cli check" and "sorvan-cli run".

#include <memory>
#include <string>

#include "CliCommands.h"
#include "ScriptCommands.h"

namespace sorvan::cli {

namespace {

// The strings CLI11 fills, and which of them were given.
struct SourceLine {
  // The strings CLI11 writes into; a string may be empty even when its option was given, which is
  // why the Option pointers below are kept.
  std::string config, file, script;
  CLI::Option* configOption = nullptr;
  CLI::Option* fileOption = nullptr;
  CLI::Option* scriptOption = nullptr;
};

// Shared by check and run, so both read their source from the same three options.
void declareSource(CLI::App& command, SourceLine& line) {
  line.configOption =
      command
          .add_option("--config", line.config,
                      "the catalogue Send looks names up in (default: the program's "
                      "LastSorvan.cfg)")
          ->option_text("FILE");
  line.fileOption =
      command.add_option("--file", line.file, "a text file of script lines")->option_text("SCRIPT");
  line.scriptOption =
      command.add_option("--script", line.script, "a script entry of the configuration")
          ->option_text("NAME");
}

// Only the options that were given become set optionals, which lets loadScriptSource tell an
// absent --config, meaning the program's own configuration, from a given one.
ScriptSourceOptions settle(const SourceLine& line) {
  // Equal sides mean both --file and --script were given, or neither was, and both cases are
  // refused.
  if ((line.fileOption->count() > 0) == (line.scriptOption->count() > 0)) {
    throw tools::UsageError("give either --file SCRIPT or --script NAME");
  }
  ScriptSourceOptions source;
  if (line.configOption->count() > 0) source.config = line.config;
  if (line.fileOption->count() > 0) source.file = line.file;
  if (line.scriptOption->count() > 0) source.script = line.script;
  return source;
}

}  // namespace

void addCheckCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "check",
      "Checks a script as the Test button does and prints its result, its messages and, when "
      "it passes, the compiled instructions.",
      "sorvan-cli check [--config FILE] (--file SCRIPT | --script NAME) [--json]",
      "sorvan-cli check --config bench.cfg --file loop.txt");
  // Both objects are held in shared_ptrs because the closures passed to onParsed use them after
  // addCheckCommand returns.
  auto line = std::make_shared<SourceLine>();
  auto options = std::make_shared<ScriptCheckOptions>();
  declareSource(command, *line);
  command.add_flag("--json", options->json,
                   "print one JSON object: the result, the messages and the instructions");
  command.onParsed([line, options] { options->source = settle(*line); },
                   [options] { return runCheck(*options); });
}

void addRunCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "run",
      "Checks and runs a script as the Execute button does, sending its frames to the module, "
      "and prints its traces, the variables and the final status.",
      "sorvan-cli run [--config FILE] [--port N | --device PATH] (--file SCRIPT | --script NAME)\n"
      "               [--json]",
      "sorvan-cli run --port 1 --config bench.cfg --script Loop");
  auto line = std::make_shared<SourceLine>();
  auto options = std::make_shared<ScriptRunOptions>();
  declareSource(command, *line);
  // Unlike send and query, run does not call requirePort: giving no port is allowed, and only
  // giving more than one is refused below.
  addPortOptions(command, options->port);
  command.add_flag("--json", options->json,
                   "print one JSON object per line: each trace as it happens, then the "
                   "variables and the final status (or the check's messages)");
  command.onParsed(
      [line, options] {
        options->source = settle(*line);
        // A sum above 1 means both options were given, or one of them twice.
        if (options->port.portOption->count() + options->port.deviceOption->count() > 1) {
          throw tools::UsageError("give at most one of --port N and --device PATH");
        }
      },
      [options] { return runRun(*options); });
}

}  // namespace sorvan::cli
