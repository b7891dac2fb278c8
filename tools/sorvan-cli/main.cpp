// sorvan-cli: Sorvan's frame encoder, catalogue files and module link from the shell.

#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>

#include "CliCommands.h"

namespace {

// One entry of the dispatch table: the word matched against argv[1], the function that runs with
// the words after it, and the synopsis that usage prints.
struct Command {
  std::string_view name;
  int (*run)(const sorvan::cli::Args&);
  std::string_view synopsis;
};

// main searches this table in order and usage prints the synopses in the same order; a synopsis
// with '\n' goes on with an indented line, so the second form of "send" repeats "sorvan-cli send"
// itself because usage prints that prefix only once per entry.
constexpr Command kCommands[] = {
    {"encode", sorvan::cli::runEncode,
     "encode [--bit US] [--settle MS] [--ask|--fsk] [--bounce US] [--jitter US]\n"
     "                  [--glitch BIT,AFTER,DURING] [--name NAME] [--] CONTENT"},
    {"list", sorvan::cli::runList, "list FILE"},
    {"convert", sorvan::cli::runConvert, "convert IN OUT"},
    {"send", sorvan::cli::runSend,
     "send (--port N | --device PATH) [--config FILE] [--repeat N] [--interval MS] NAME\n"
     "       sorvan-cli send (--port N | --device PATH) [--repeat N] [--interval MS] --record "
     "RECORD"},
    {"query", sorvan::cli::runQuery, "query (--port N | --device PATH)"},
    {"check", sorvan::cli::runCheckCommand,
     "check [--config FILE] (--file SCRIPT | --script NAME)"},
    {"run", sorvan::cli::runRunCommand,
     "run [--config FILE] [--port N | --device PATH] (--file SCRIPT | --script NAME)"},
    {"version", sorvan::cli::runVersion, "version [PATH]"},
};

void usage() {
  std::fputs("usage:\n", stderr);
  for (const auto& c : kCommands) {
    // The precision argument bounds the output by the view's size, since a string_view need not
    // end in a null character.
    std::fprintf(stderr, "  sorvan-cli %.*s\n", static_cast<int>(c.synopsis.size()),
                 c.synopsis.data());
  }
  std::fputs("  sorvan-cli --version\n", stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // Numbers are always written and read with '.', whatever the user's locale.
  std::setlocale(LC_ALL, "C");
  // No command word gets the usage text and status 2, the same as an unknown command.
  if (argc < 2) {
    usage();
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "--version") return sorvan::cli::runVersion({});
  // The command's function sees only the words after its name.
  sorvan::cli::Args args(argv + 2, argv + argc);
  for (const auto& c : kCommands) {
    if (c.name == name) return c.run(args);
  }
  usage();
  return 2;
}
