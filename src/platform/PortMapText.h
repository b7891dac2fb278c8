#pragma once
// The text forms of the port map, COMn -> device path, kept free of the system so they can be
// checked on their own: "COM3=/dev/ttyUSB0;COM5=/tmp/dovo" in the environment, one entry a line
// in the user's ports file, and the order in which found devices are numbered.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::platform {

constexpr int kPortCount = 12;

// Index n holds the device path of COMn, empty when COMn is not mapped; index 0 is unused.
using PortPaths = std::array<std::string, kPortCount + 1>;

struct ParsedPortMap {
  PortPaths paths;
  std::vector<std::string> problems;  // one readable line per entry that was ignored
};

// Entries "COMn=path" separated by ';' or line ends. Blanks around the name and the path are
// ignored, "com3" is COM3, an empty entry or a line starting with '#' is skipped; a later
// entry for the same port wins. Entries naming no COM1..COM12, or no path, are reported.
ParsedPortMap parsePortMap(std::string_view text);

// Device names as found in /dev ("ttyUSB10", "ttyACM0", "ttyS1") in the order they are given
// COM1, COM2...: USB adapters, then ACM modems, then native ports, each by number. Other
// names are dropped.
std::vector<std::string> orderSerialDevices(std::vector<std::string> names);

// Gives the first twelve device paths COM1..COM12 in order.
PortPaths numberPorts(const std::vector<std::string>& devicePaths);

}  // namespace sorvan::platform
