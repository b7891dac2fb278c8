// The command line of "sorvan-cli encode": the frame panel's settings as options, each value an
// item of its list.

#include <memory>

#include "CliCommands.h"
#include "FrameSettingsOptions.h"

namespace sorvan::cli {
namespace {

// What the command line holds before it becomes the encode options.
struct EncodeLine {
  EncodeOptions options;
  FrameSettingsLine frame;
};

}  // namespace

void addEncodeCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "encode",
      "Encodes a frame as the frame panel does and prints its bits, used bits, duration, data "
      "bytes, module command and catalogue record.",
      "sorvan-cli encode [--bit US] [--settle MS] [--ask|--fsk] [--bounce US] [--jitter US]\n"
      "                  [--glitch BIT,AFTER,DURING] [--name NAME] [--json] [--] CONTENT",
      "sorvan-cli encode --bit 52.0 --settle 10.0 --fsk --glitch 9,6.0,1.0 'N12(A2h)'");
  auto line = std::make_shared<EncodeLine>();
  declareFrameSettings(command, line->frame);
  command
      .add_option("--name", line->frame.name, "the entry's name in the record (default NewFrame)")
      ->option_text("NAME");
  command.add_flag("--json", line->options.json, "print one JSON object with the same fields");
  command
      .add_option("CONTENT", line->frame.content,
                  "the frame content, such as 'N12(A2h) M3(101b)'; after -- it may begin with -")
      ->required();
  command.onParsed(
      [&command, line] {
        settleFrameSettings(command, line->frame);
        line->options.settings = line->frame.settings;
      },
      [line] { return runEncode(line->options); });
}

}  // namespace sorvan::cli
