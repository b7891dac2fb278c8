#pragma once
// The port options shared by "send" and "query": --port N (COMn of the port map) or
// --device PATH (that device, taken as the chosen port).

#include <memory>
#include <string>

#include "common/ToolCommand.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::cli {

struct PortOption {
  int port = 0;        // N of --port
  std::string device;  // PATH of --device
  const CLI::Option* portOption = nullptr;
  const CLI::Option* deviceOption = nullptr;

  // The port number the module link is told (a --device is mapped as COM1).
  int number() const { return device.empty() ? port : 1; }
};

// Declares --port and --device on `command`, read into `target`.
void addPortOptions(CLI::App& command, PortOption& target);

// Throws a UsageError unless exactly one of --port and --device was given, once.
void requirePort(const PortOption& option);

// The serial line for the chosen port.
std::unique_ptr<platform::TermiosSerialLine> makeSerialLine(const PortOption& option);

}  // namespace sorvan::cli
