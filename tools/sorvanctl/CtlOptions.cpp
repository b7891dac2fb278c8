/*
 * Turns sorvanctl's command line into a CtlOptions. takeStart first cuts the "--start PROGRAM
 * [ARGS...] --" span out of the arguments by hand, so the program's own words never reach CLI11.
 * The remaining words go to a CLI::App whose options addOptions binds straight to the fields of
 * the same CtlOptions. After a successful parse, an empty base name is filled in from the started
 * program or set to "sorvan".
 */
#include "CtlOptions.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <string>

#include "common/VersionText.h"
#include "core/remote/ChannelNames.h"

namespace sorvan::ctl {

namespace {

constexpr const char* kExample =
    R"(Sorvan must be started after the block exists: it looks for it only at start.
Quote the commands: '>' is the shell's.

Commands and their replies:
  Close, Hide, Show, Stop               OK  (Close ends Sorvan)
  LoadConfiguration>PATH                OK, (File not found)
  Com>N   (N = 1..6)                    OK, (Error port)
  SendF>NAME, Execute>NAME              OK once started, (Frame not found)
  SendP>CONTENT,BIT,SETTLE,ASK|FSK      OK once started, (Syntax error), (VALUE not in list),
                                        (Error Modulation), (Error)
  Ask                                   Sent, Executed or (nothing): the last outcome, once

Example session:
  $ sorvanctl --start ./sorvan -- Ask 'LoadConfiguration>/home/me/bench.cfg' 'Com>3'
  (nothing)
  OK
  OK
  $ sorvanctl --wait 10 'SendF>Door' Ask
  OK
  Sent
  $ sorvanctl 'SendP>N8(12h),52.00,0.0,ASK' 'Execute>Walk' Stop Close
  (52.00 not in list)
  OK
  OK
  OK

Exit status: 0 when every reply came, 1 when one did not come in time (or a completion
with --wait), 2 on a usage error.)";

// Takes "--start PROGRAM [ARGS...] --" out of the arguments: its words are the program's own.
std::optional<std::string> takeStart(std::vector<std::string>& args,
                                     std::vector<std::string>& start) {
  // The search stops at the first bare "--", so a "--start" after it is left as a command; for
  // {"--wait","5","--start","./sorvan","-x","--","Ask"} start becomes {"./sorvan","-x"} and args
  // {"--wait","5","Ask"}.
  for (auto it = args.begin(); it != args.end() && *it != "--"; ++it) {
    if (*it != "--start") continue;
    // The program's span ends at the next "--", so the started program can never receive a "--" of
    // its own.
    const auto end = std::find(it + 1, args.end(), "--");
    if (end == args.end()) return "--start: end PROGRAM and its arguments with --";
    if (end == it + 1) return "--start: PROGRAM is missing";
    start.assign(it + 1, end);
    // The erase also removes the closing "--" and leaves the loop iterator invalid, which is why
    // the function returns at once.
    args.erase(it, end + 1);
    return std::nullopt;
  }
  return std::nullopt;
}

// A number of seconds, 0 or more.
const CLI::Validator kSeconds(
    [](std::string& text) -> std::string {
      // Only text that stod reads whole passes: "5s" stops at used=1 of 2 and is refused, stod's
      // exceptions for non-numbers are caught, and "nan" fails both comparisons; the 1e6 cap keeps
      // seconds*1000 well inside long long in main's conversion to milliseconds.
      try {
        std::size_t used = 0;
        const double seconds = std::stod(text, &used);
        if (used == text.size() && seconds >= 0 && seconds <= 1e6) return {};
      } catch (const std::exception&) {
      }
      return "'" + text + "' is not a number of seconds from 0 to 1000000";
    },
    "");

void addOptions(CLI::App& app, CtlOptions& options) {
  // Left empty when not given; parseCtlOptions fills it after parsing, once start is known.
  app.add_option("--name", options.baseName,
                 "Base name of Sorvan's program file (default: PROGRAM's, else sorvan)")
      ->type_name("BASE");
  // Taken out of the arguments before parsing; listed for the help.
  app.add_flag("--start")->description(
      "PROGRAM [ARGS...] --  Start PROGRAM with ARGS once the block exists");
  // Without --wait the optional stays empty, which Session::send reads as "do not wait for
  // completions".
  app.add_option("--wait", options.waitSeconds,
                 "After SendF, SendP and Execute, wait for the end of the transmission or run")
      ->type_name("SECONDS")
      ->check(kSeconds);
  app.add_option("--timeout", options.timeoutSeconds, "Time limit of each reply (default 10)")
      ->type_name("SECONDS")
      ->check(kSeconds);
  app.add_option("--event", options.eventName,
                 "Completion event (default SorvanEM; tests use their own)")
      ->type_name("NAME");
  // Takes every remaining positional word in order; at least one is needed.
  app.add_option("COMMAND", options.commands, "Commands sent in turn, each reply on a line")
      ->required();
  app.set_version_flag("--version", std::function<std::string()>(&tools::versionText));
  app.footer(kExample);
}

}  // namespace

std::optional<int> parseCtlOptions(int argc, char** argv, CtlOptions& options) {
  CLI::App app("Drives a running Sorvan through its remote control.", "sorvanctl");
  addOptions(app, options);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto error = takeStart(args, options.start)) {
    std::cerr << "sorvanctl: " << *error << "\nRun with --help for more information.\n";
    return 2;
  }
  try {
    // Without the reversal the commands would be sent last first.
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments from the back
    app.parse(args);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help, version or error and gives 0 only for help and version; every
    // other code becomes 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (options.baseName.empty()) {
    options.baseName = options.start.empty() ? "sorvan" : remote::programBaseName(options.start[0]);
  }
  return std::nullopt;
}

}  // namespace sorvan::ctl
