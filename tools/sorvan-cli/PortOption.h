#pragma once
// The port options shared by "send" and "query": --port N (COMn of the port map) or
// --device PATH (that device, taken as the chosen port).

#include <memory>
#include <string>

#include "CliCommands.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::cli {

struct PortOption {
  int port = 0;        // N of --port
  std::string device;  // PATH of --device

  bool given() const { return port != 0 || !device.empty(); }
  // The port number the module link is told (a --device is mapped as COM1).
  int number() const { return device.empty() ? port : 1; }
};

enum class OptionTake { Taken, NotMine, Invalid };

// Takes --port or --device at args[i], moving i onto its value. Invalid: `error` says why.
OptionTake takePortOption(const Args& args, std::size_t& i, PortOption& option, std::string& error);

// The serial line for the chosen port.
std::unique_ptr<platform::TermiosSerialLine> makeSerialLine(const PortOption& option);

}  // namespace sorvan::cli
