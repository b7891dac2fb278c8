// The command lines of "sorvan-cli send" and "sorvan-cli query".

#include <cstdint>
#include <limits>
#include <memory>

#include "CliCommands.h"
#include "common/OptionChecks.h"

namespace sorvan::cli {
namespace {

// One day in milliseconds (24 × 60 × 60 × 1000), the largest --interval that is accepted.
constexpr std::int64_t kDayMs = 86'400'000;

// What the command line holds before it becomes the send options.
struct SendLine {
  SendOptions options;
  std::string config, record, name;
  // The option pointers record whether each value was given on the command line, which the strings
  // alone cannot show, since an empty string may be a given value; settle reads them after
  // parsing.
  const CLI::Option *configOption = nullptr, *recordOption = nullptr, *nameOption = nullptr;
};

// --repeat is accepted from 1 to the largest int64 and --interval from 0 to kDayMs; a value
// outside its range is refused by the transform with the quoted wording, before settle runs.
void declareRepeat(CLI::App& command, SendOptions& options) {
  command
      .add_option("--repeat", options.repeat,
                  "send N times over one connection, stopping at the first failure (default 1)")
      ->option_text("N")
      ->transform(tools::integerIn(1, std::numeric_limits<std::int64_t>::max(), "a repeat count",
                                   "a count of 1 or more"));
  command
      .add_option("--interval", options.intervalMs,
                  "wait MS milliseconds between two sends, 0 to 86400000 (a day; default 0)")
      ->option_text("MS")
      ->transform(tools::integerIn(0, kDayMs, "an interval", "0 to 86400000 milliseconds"));
}

// Runs after parsing and before runSend, so that a port error is reported before an error about
// NAME or --record. Only the chosen source is copied into the options, and --config only when
// given, so a field that was not chosen keeps the value SendOptions already holds.
void settle(SendLine& line) {
  requirePort(line.options.port);
  const bool byRecord = line.recordOption->count() > 0;
  // The two sides are equal both when NAME and --record are given together and when neither is,
  // and both cases are refused.
  if (byRecord == (line.nameOption->count() > 0)) {
    throw tools::UsageError("give either NAME or --record RECORD");
  }
  if (byRecord && line.configOption->count() > 0) {
    throw tools::UsageError("--config goes with NAME, not with --record");
  }
  if (byRecord) line.options.record = line.record;
  if (!byRecord) line.options.name = line.name;
  if (line.configOption->count() > 0) line.options.config = line.config;
}

}  // namespace

void addSendCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "send",
      "Sends the frame NAME of a configuration (by default the program's \"LastSorvan.cfg\"), "
      "or a frame record given whole, to the module as the Send button does, and prints the "
      "status texts as they come. With --repeat, sends it again and again over one connection.",
      "sorvan-cli send (--port N | --device PATH) [--config FILE] [--repeat N] [--interval MS]\n"
      "                NAME\n"
      "sorvan-cli send (--port N | --device PATH) [--repeat N] [--interval MS] --record RECORD",
      "sorvan-cli send --port 1 --config bench.cfg --repeat 3 --interval 500 Door");
  // Held in a shared_ptr because the option pointers and both closures passed to onParsed point
  // into it after addSendCommand returns.
  auto line = std::make_shared<SendLine>();
  addPortOptions(command, line->options.port);
  line->configOption =
      command
          .add_option("--config", line->config,
                      "the configuration holding NAME (default: the program's LastSorvan.cfg)")
          ->option_text("FILE");
  line->recordOption =
      command.add_option("--record", line->record, "a frame record, sent as given, not NAME")
          ->option_text("RECORD");
  declareRepeat(command, line->options);
  // NAME is positional, so a run of --record RECORD must leave it out for settle to accept the
  // line.
  line->nameOption = command.add_option("NAME", line->name, "the name of a frame in the file");
  // The first closure checks and may throw a UsageError; the second runs only when the first
  // returned normally.
  command.onParsed([line] { settle(*line); }, [line] { return runSend(line->options); });
}

void addQueryCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "query",
      "Asks the module on a port for its boot loader and application versions, as the hardware "
      "window's port test does, and prints the answer.",
      "sorvan-cli query (--port N | --device PATH) [--json]", "sorvan-cli query --port 1");
  auto options = std::make_shared<QueryOptions>();
  addPortOptions(command, options->port);
  command.add_flag("--json", options->json, "print one JSON object: {\"result\": the answer}");
  // Query has no NAME or --record, so the port check is its only check.
  command.onParsed([options] { requirePort(options->port); },
                   [options] { return runQuery(*options); });
}

}  // namespace sorvan::cli
