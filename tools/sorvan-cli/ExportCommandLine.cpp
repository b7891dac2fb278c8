// The command line of "sorvan-cli export": a frame from a configuration, a record or its
// content with the encode options, and the file its waveform goes to.

#include <memory>

#include "CliCommands.h"
#include "FrameSettingsOptions.h"
#include "common/OptionChecks.h"

namespace sorvan::cli {
namespace {

// What the command line holds before it becomes the export options.
struct ExportLine {
  ExportOptions options;
  FrameSettingsLine frame;
  std::string config, record;
  // Option handles kept from the declarations, so the checks after parsing can ask which options
  // the command line gave.
  const CLI::Option *configOption = nullptr, *recordOption = nullptr, *nameOption = nullptr,
                    *frameOption = nullptr;
};

// --record and --config exclude each other, and exactly one of --record and FRAME must be given.
// "--config a.cfg Door" passes because FRAME is given without --record. "--record R X" fails, as
// does "--config a.cfg" alone, since byRecord equals frameGiven in both.
void checkSources(const ExportLine& line) {
  const bool byRecord = line.recordOption->count() > 0;
  const bool byConfig = line.configOption->count() > 0;
  const bool frameGiven = line.frameOption->count() > 0;
  if (byRecord && byConfig) throw tools::UsageError("--config goes with NAME, not with --record");
  if (byRecord == frameGiven) {
    throw tools::UsageError("give either --config FILE NAME, --record RECORD or CONTENT");
  }
  // Frame options and --name describe a CONTENT to encode, so they are refused with an entry or a
  // record.
  if ((byRecord || byConfig) && (line.frame.anyGiven() || line.nameOption->count() > 0)) {
    throw tools::UsageError("the frame options go with CONTENT, not with --config or --record");
  }
}

void settle(const CLI::App& command, ExportLine& line) {
  // Refused lines stop here, so below exactly one of record, config with name, or settings is
  // filled.
  checkSources(line);
  settleFrameSettings(command, line.frame);
  ExportOptions& o = line.options;
  if (line.recordOption->count() > 0) {
    o.record = line.record;
  } else if (line.configOption->count() > 0) {
    o.config = line.config;
    // With --config, FRAME is the entry's name, passed on as given in UTF-8; findEntryRecord takes
    // it that way.
    o.name = line.frame.content;
  } else {
    o.settings = line.frame.settings;
  }
}

}  // namespace

void addExportCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "export",
      "Writes the two lines the module keys for a frame (FSK, ASK and the bit being sent) as a "
      "Value Change Dump with a timescale of 1 ns, bounce and glitch included. The frame is "
      "the entry NAME of a configuration, a frame record given whole, or a CONTENT encoded "
      "with the options of encode.",
      "sorvan-cli export --vcd FILE --config FILE NAME\n"
      "sorvan-cli export --vcd FILE --record RECORD\n"
      "sorvan-cli export --vcd FILE [--bit US] [--settle MS] [--ask|--fsk] [--bounce US]\n"
      "                  [--jitter US] [--glitch BIT,AFTER,DURING] [--name NAME] [--] CONTENT",
      "sorvan-cli export --vcd door.vcd --settle 10.0 --fsk --glitch 9,6.0,1.0 'N12(A2h)'");
  // The callbacks share `line`, so the parsed values live as long as the callbacks do; `command`
  // is captured by reference.
  auto line = std::make_shared<ExportLine>();
  command.add_option("--vcd", line->options.vcdPath, "the file to write")
      ->option_text("FILE")
      ->required()
      ->check(tools::nonEmpty("a path"));
  line->configOption =
      command.add_option("--config", line->config, "the configuration holding NAME")
          ->option_text("FILE");
  line->recordOption =
      command.add_option("--record", line->record, "a frame record, as sent, not NAME or CONTENT")
          ->option_text("RECORD");
  declareFrameSettings(command, line->frame);
  line->nameOption =
      command
          .add_option("--name", line->frame.name, "the frame's name in the file (default NewFrame)")
          ->option_text("NAME");
  // FRAME is optional for the parser; checkSources decides whether it must be there.
  line->frameOption =
      command.add_option("FRAME", line->frame.content,
                         "with --config, the name of a frame in the file; else the frame "
                         "content, such as 'N12(A2h)'");
  command.onParsed([&command, line] { settle(command, *line); },
                   [line] { return runExport(line->options); });
}

}  // namespace sorvan::cli
