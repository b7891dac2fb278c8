/*
 * runTool parses the arguments, turns each early exit into output and a status, and otherwise runs
 * the chosen command's work. Help, version and completion words exit with 0, usage errors with 2
 * after the synopsis, and work that throws with 1.
 */
#include "common/ToolRunner.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "common/CompletionWords.h"
#include "common/HelpFormatter.h"

namespace sorvan::tools {
namespace {

// CLI11 words a missing value after its type ("--bit: 1 required INT missing").
std::string plainMessage(const CLI::ParseError& error) {
  const std::string message = error.what();
  const auto colon = message.find(": ");
  // Only an ArgumentMismatch ending in " missing" is reworded, keeping the text before the first
  // ": ". For example, "--bit: 1 required INT missing" becomes "--bit: a value is missing".
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && colon != std::string::npos &&
      message.ends_with(" missing")) {
    return message.substr(0, colon) + ": a value is missing";
  }
  return message;
}

int reportUsageError(const ToolCommand& program, const std::string& message) {
  // The error names the deepest command that was read, so the path, usage lines and --help hint
  // match what the user typed.
  const ToolCommand& command = program.chosenCommand();
  const std::string path = command.commandPath();
  std::fprintf(stderr, "%s: %s\n%sRun \"%s --help\" for the options and an example.\n",
               path.c_str(), message.c_str(), usageLines(command.synopsis()).c_str(), path.c_str());
  return 2;
}

// Whether --help was read on the way to the command in use, before a mistake stopped the
// reading: help is what the user asked for then.
bool helpAsked(const CLI::App& program) {
  // Follows the first parsed subcommand at each level, checking each help flag on the way.
  for (const CLI::App* command = &program;;) {
    const CLI::Option* help = command->get_help_ptr();
    if (help != nullptr && help->count() > 0) return true;
    const auto chosen = command->get_subcommands();
    if (chosen.empty()) return false;
    command = chosen.front();
  }
}

int printHelp(const CLI::App& program) {
  std::fputs(program.help().c_str(), stdout);  // the help of the command asked about
  return 0;
}

int runWork(const ToolCommand& program) {
  const auto& work = program.chosenCommand().work();
  // A command with no work registered succeeds without doing anything.
  if (!work) return 0;
  try {
    return work();
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: not enough memory\n", program.get_name().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program.get_name().c_str(), error.what());
  }
  return 1;
}

}  // namespace

int runTool(ToolCommand& program, int argc, char** argv) {
  try {
    program.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return printHelp(program);
  } catch (const CompletionWordsCall& call) {
    std::fputs(completionWords(call.command()).c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::printf("%s\n", version.what());
    return 0;
  } catch (const CLI::ParseError& error) {
    if (helpAsked(program)) return printHelp(program);
    return reportUsageError(program, plainMessage(error));
  } catch (const UsageError& error) {
    if (helpAsked(program)) return printHelp(program);
    return reportUsageError(program, error.what());
  }
  return runWork(program);
}

}  // namespace sorvan::tools
