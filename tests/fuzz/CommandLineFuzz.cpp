// sorvan-cli's command line, read with the tool's own declarations from random arguments
// (separated by NUL bytes): it is either refused as a usage error or read into values that
// lie in what each option accepts; nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "CliProgram.h"
#include "core/frame/ValueLists.h"

namespace {

using sorvan::frame::ValueList;

void expectIn(const CLI::App& command, const char* name, std::int64_t low, std::int64_t high) {
  const CLI::Option* option = command.get_option_no_throw(name);
  if (option == nullptr || option->count() == 0) return;
  const auto value = option->as<std::int64_t>();
  if (value < low || value > high) std::abort();
}

void expectItem(const CLI::App& command, const char* name, ValueList list) {
  expectIn(command, name, 0, sorvan::frame::itemCount(list) - 1);
}

void checkValues(const CLI::App& command) {
  expectItem(command, "--bit", ValueList::Bit);
  expectItem(command, "--settle", ValueList::Settle);
  expectItem(command, "--bounce", ValueList::Bounce);
  expectItem(command, "--jitter", ValueList::Jitter);
  expectIn(command, "--port", 1, 12);
  expectIn(command, "--repeat", 1, std::numeric_limits<std::int64_t>::max());
  expectIn(command, "--interval", 0, 86'400'000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"sorvan-cli"};
  args.emplace_back();
  for (std::size_t i = 0; i < size && args.size() <= 24; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  // Declared once: CLI11 clears what the last parse read, and declaring costs far more than a
  // parse.
  static const auto program = sorvan::cli::makeCliProgram();
  try {
    program->parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::Error&) {
    return 0;  // help, version or a usage error
  } catch (const sorvan::tools::UsageError&) {
    return 0;
  }
  const sorvan::tools::ToolCommand& chosen = program->chosenCommand();
  if (chosen.get_parent() == nullptr || !chosen.work()) std::abort();
  checkValues(chosen);
  return 0;
}
