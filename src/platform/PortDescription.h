#pragma once
// Who is on a port: the device a COM number stands for and, for a USB adapter, what the
// kernel's device tree says about it (vendor and product numbers, maker, product, serial
// number) and its stable name under /dev/serial/by-id. Two adapters of one kind differ by
// their serial number. Texts are kept to printable ASCII, as USB descriptors mostly are.

#include <optional>
#include <string>

#include "platform/PortMap.h"
#include "platform/SystemRoots.h"

namespace sorvan::platform {

struct UsbAdapterInfo {
  std::string vendorId;   // four hex digits, "0403"
  std::string productId;  // "6001"
  std::string maker;
  std::string product;
  std::string serial;
};

struct PortDescription {
  int number = 0;
  std::string device;  // the path the map gives, empty when COMn is unmapped
  bool present = false;
  std::optional<UsbAdapterInfo> usb;
  std::string byId;  // the /dev/serial/by-id link leading to the device, empty when none
};

// The USB device above the terminal `deviceName` ("ttyUSB0") in the tree under `sysRoot`.
std::optional<UsbAdapterInfo> findUsbAdapter(const std::string& sysRoot,
                                             const std::string& deviceName);

// The link in <devRoot>/serial/by-id that leads to the same device as `devicePath`.
std::string byIdLink(const std::string& devRoot, const std::string& devicePath);

PortDescription describePort(const PortMap& map, int number, const SystemRoots& roots);

// A few lines for a reader: the device, then the adapter and its by-id name when known.
std::string portSummary(const PortDescription& port);

}  // namespace sorvan::platform
