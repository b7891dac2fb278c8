#include "PortOption.h"

#include "core/text/IntText.h"

namespace sorvan::cli {

OptionTake takePortOption(const Args& args, std::size_t& i, PortOption& option,
                          std::string& error) {
  const std::string& name = args[i];
  if (name != "--port" && name != "--device") return OptionTake::NotMine;
  if (option.given()) {
    error = "give one of --port and --device, once";
    return OptionTake::Invalid;
  }
  if (i + 1 >= args.size()) {
    error = name + " needs a value";
    return OptionTake::Invalid;
  }
  const std::string& value = args[++i];
  if (name == "--device") {
    if (value.empty()) {
      error = "--device needs a path";
      return OptionTake::Invalid;
    }
    option.device = value;
    return OptionTake::Taken;
  }
  const auto number = text::toInt32(value);
  if (!number || *number < 1 || *number > platform::kPortCount) {
    error = "--port takes a port number from 1 to 12, not \"" + value + "\"";
    return OptionTake::Invalid;
  }
  option.port = *number;
  return OptionTake::Taken;
}

std::unique_ptr<platform::TermiosSerialLine> makeSerialLine(const PortOption& option) {
  if (option.device.empty()) return std::make_unique<platform::TermiosSerialLine>();
  const std::string device = option.device;
  return std::make_unique<platform::TermiosSerialLine>([device] {
    platform::PortMap map;
    map.paths[1] = device;
    map.source = platform::PortMapSource::Environment;
    map.origin = "--device";
    return map;
  });
}

}  // namespace sorvan::cli
