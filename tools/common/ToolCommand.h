#pragma once
// A command-line program, or one command of it, declared with CLI11: the options with their
// types and accepted values, plus the synopsis and the example its help shows. Every Sorvan
// tool builds on it so their help, errors and exit codes agree.

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace sorvan::tools {

// A combination of options the declarations cannot express ("give NAME or --record"): reported
// like any other usage error, with exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ToolCommand : public CLI::App {
 public:
  // `synopsis`: the usage lines, each a whole command line; a line that goes on from the one
  // before starts with blanks. `example`: one command line showing a typical use.
  ToolCommand(std::string name, std::string description, std::string synopsis,
              std::string example = {});

  // Declares a command of `parent` (a program with commands).
  static ToolCommand& addCommand(CLI::App& parent, std::string name, std::string description,
                                 std::string synopsis, std::string example);

  const std::string& synopsis() const { return synopsis_; }
  const std::string& example() const { return example_; }
  // The words that start it: "sorvan-cli encode".
  std::string commandPath() const;

  // Adds --version, which prints versionText().
  void addVersionFlag();

  // Runs `check` once the options are read (for rules between options; it may throw
  // UsageError), then keeps `work` as what the program does.
  void onParsed(std::function<void()> check, std::function<int()> work);
  const std::function<int()>& work() const { return work_; }
  // The deepest command named on the line (this one when none was).
  const ToolCommand& chosenCommand() const;

 private:
  std::string synopsis_;
  std::string example_;
  std::function<int()> work_;
};

}  // namespace sorvan::tools
