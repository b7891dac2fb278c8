#pragma once
// The words a shell completion offers for a command, read from its declarations so that a
// command or option added later is offered without touching the completion script.
//
// `TOOL [COMMAND] --completion-words` (hidden from the help) prints one line per word:
//   command NAME           a command of the program
//   flag --NAME            an option without a value
//   option --NAME VALUE    an option and the name its help gives the value ("FILE", "N")
//   argument NAME          an argument, named as the help names it

#include <CLI/CLI.hpp>
#include <string>

namespace sorvan::tools {

// The hidden flag every tool and command has.
inline constexpr const char* kCompletionWordsFlag = "--completion-words";

std::string completionWords(const CLI::App& command);

// Thrown when the flag is read, as --help throws CLI::CallForHelp: the reading stops there and
// the words of `command` are printed instead of any work.
class CompletionWordsCall : public CLI::Success {
 public:
  explicit CompletionWordsCall(const CLI::App& command)
      : CLI::Success("CompletionWordsCall", "the completion words were asked for",
                     CLI::ExitCodes::Success),
        command_(command) {}
  const CLI::App& command() const { return command_; }

 private:
  const CLI::App& command_;
};

}  // namespace sorvan::tools
