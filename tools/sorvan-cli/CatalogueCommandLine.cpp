// The command lines of "sorvan-cli list" and "sorvan-cli convert".

#include <memory>

#include "CliCommands.h"

namespace sorvan::cli {

void addListCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "list",
      "Shows the port and the entries that loading FILE gives, as the load menu reads it (a "
      "configuration, or a plain list of records in a .ini file): one line per entry with its "
      "position, T for a frame or S for a script, and its name.",
      "sorvan-cli list [--json | --frame-names] FILE", "sorvan-cli list --json bench.cfg");
  // The options are shared so they outlive this function. The `onParsed` lambda keeps its own
  // pointer and reads the values only after parsing has filled them.
  auto options = std::make_shared<ListOptions>();
  auto* json = command.add_flag("--json", options->json,
                                "print one JSON object per line: the port, then each entry");
  command
      .add_flag("--frame-names", options->frameNames,
                "print only the names of the frames, one per line: the names send can transmit")
      ->excludes(json);
  command.add_option("FILE", options->file, "the configuration (.cfg) or record list (.ini)")
      ->required();
  command.onParsed({}, [options] { return runList(*options); });
}

void addConvertCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "convert",
      "Loads IN as the load menu would and saves its port and entries to OUT as the save menu "
      "would, keeping the other sections OUT holds.",
      "sorvan-cli convert IN OUT", "sorvan-cli convert old-list.ini bench.cfg");
  // The same shared ownership as for list: the callback reads IN and OUT after parsing.
  auto options = std::make_shared<ConvertOptions>();
  command.add_option("IN", options->in, "the configuration or record list to read")->required();
  command.add_option("OUT", options->out, "the configuration to write")->required();
  command.onParsed({}, [options] { return runConvert(*options); });
}

}  // namespace sorvan::cli
