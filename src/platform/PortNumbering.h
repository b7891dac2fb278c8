#pragma once
// COM numbers for found devices that stay put while adapters come and go: a device keeps the
// number it was given for as long as the program runs, and its number is held for it while it
// is unplugged, so that plugging it back finds it where it was. New devices take the lowest
// free number; only when all twelve are taken does one take the number of an absent device.

#include <string>
#include <vector>

#include "platform/PortMapText.h"

namespace sorvan::platform {

class PortNumbering {
 public:
  // The map for the devices present now, given in the order new ones are numbered
  // (orderSerialDevices). Absent devices that still hold a number stay in the map.
  PortPaths assign(const std::vector<std::string>& presentPaths);

 private:
  PortPaths held_;
};

}  // namespace sorvan::platform
