/*
 * Declares the --port and --device options, checks that just one of them was given, and builds the
 * serial line for the choice. addPortOptions stores the Option pointers that requirePort later
 * reads, so requirePort only works after parsing a command that went through addPortOptions.
 * makeSerialLine uses the parsed values and maps a --device path onto COM1 through a port map with
 * that single entry.
 */
#include "PortOption.h"

#include <string>

#include "common/OptionChecks.h"

namespace sorvan::cli {

void addPortOptions(CLI::App& command, PortOption& target) {
  const std::string ports = "1 to " + std::to_string(platform::kPortCount);
  target.portOption =
      command.add_option("--port", target.port, "the port COMn of the port map, n from " + ports)
          ->option_text("N")
          ->transform(tools::integerIn(1, platform::kPortCount, "a port number", ports));
  target.deviceOption =
      command.add_option("--device", target.device, "the serial device at PATH, used as COM1")
          ->option_text("PATH")
          ->check(tools::nonEmpty("a device path"));
}

void requirePort(const PortOption& option) {
  // Neither option (sum 0), both options, or one option given twice (sum 2) are all refused.
  if (option.portOption->count() + option.deviceOption->count() != 1) {
    throw tools::UsageError("give one of --port N and --device PATH, once");
  }
}

std::unique_ptr<platform::TermiosSerialLine> makeSerialLine(const PortOption& option) {
  // With no --device, the line is built without a port map of its own.
  if (option.device.empty()) return std::make_unique<platform::TermiosSerialLine>();
  const std::string device = option.device;
  // The path is copied into the closure, so the map it builds does not depend on `option` still
  // existing when the line calls it.
  return std::make_unique<platform::TermiosSerialLine>([device] {
    platform::PortMap map;
    map.paths[1] = device;
    map.source = platform::PortMapSource::Environment;
    map.origin = "--device";
    return map;
  });
}

}  // namespace sorvan::cli
