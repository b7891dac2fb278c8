// The command lines of "sorvan-cli check" and "sorvan-cli run".

#include <cstdio>
#include <optional>
#include <string>

#include "CliCommands.h"
#include "ScriptCommands.h"

namespace sorvan::cli {

namespace {

constexpr const char* kCheckUsage =
    "usage: sorvan-cli check [--config FILE] (--file SCRIPT | --script NAME)\n";
constexpr const char* kRunUsage =
    "usage: sorvan-cli run [--config FILE] [--port N | --device PATH] "
    "(--file SCRIPT | --script NAME)\n";

// Takes --config, --file or --script at args[i]; an empty `error` and false: not one of them.
bool takeSourceOption(const Args& args, std::size_t& i, ScriptSourceOptions& source,
                      std::string& error) {
  const std::string& name = args[i];
  std::optional<std::string>* target = name == "--config"   ? &source.config
                                       : name == "--file"   ? &source.file
                                       : name == "--script" ? &source.script
                                                            : nullptr;
  if (target == nullptr) return false;
  if (i + 1 >= args.size()) {
    error = name + " needs a value";
  } else if (target->has_value()) {
    error = "give " + name + " once";
  } else {
    *target = args[++i];
  }
  return true;
}

std::string checkSource(const ScriptSourceOptions& source) {
  if (source.file.has_value() == source.script.has_value()) {
    return "give either --file SCRIPT or --script NAME";
  }
  return {};
}

std::string parse(const Args& args, ScriptSourceOptions& source, PortOption* port) {
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (takeSourceOption(args, i, source, error)) {
      if (!error.empty()) return error;
      continue;
    }
    if (port != nullptr) {
      const OptionTake take = takePortOption(args, i, *port, error);
      if (take == OptionTake::Invalid) return error;
      if (take == OptionTake::Taken) continue;
    }
    return "unknown argument \"" + args[i] + "\"";
  }
  return checkSource(source);
}

int usageError(const char* command, const std::string& error, const char* usage) {
  std::fprintf(stderr, "sorvan-cli %s: %s\n%s", command, error.c_str(), usage);
  return 2;
}

}  // namespace

int runCheckCommand(const Args& args) {
  ScriptCheckOptions options;
  const std::string error = parse(args, options.source, nullptr);
  if (!error.empty()) return usageError("check", error, kCheckUsage);
  return runCheck(options);
}

int runRunCommand(const Args& args) {
  ScriptRunOptions options;
  const std::string error = parse(args, options.source, &options.port);
  if (!error.empty()) return usageError("run", error, kRunUsage);
  return runRun(options);
}

}  // namespace sorvan::cli
