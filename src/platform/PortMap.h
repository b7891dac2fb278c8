#pragma once
// Which device each of COM1..COM12 stands for on this machine. Configuration files and the
// controlling program speak of COM ports; this ties them to device paths:
//  1. the environment variable SORVAN_PORTS ("COM3=/dev/ttyUSB0;COM5=/tmp/dovo"), when set and
//     not empty, is the whole map (tests and the simulator);
//  2. otherwise the user's ports file, when it exists, is the whole map (a bench's wiring);
//  3. otherwise USB adapters (ttyUSB*, ttyACM*), then native ports that really have a UART
//     (ttyS*), get COM1, COM2... in that stable order. While the program runs, a device keeps
//     its number when others are plugged or unplugged (PortNumbering).
// In the variable and the file, a device may be named without a folder: "ttyUSB0" is
// /dev/ttyUSB0, any other name one of /dev/serial/by-id ("usb-FTDI_..._A50285BI-if00-port0"),
// which stays the same adapter whatever order adapters are plugged in.

#include <array>
#include <string>
#include <vector>

#include "platform/PortMapText.h"
#include "platform/SystemRoots.h"

namespace sorvan::platform {

enum class PortMapSource { Environment, File, Devices };

struct PortMap {
  PortPaths paths;
  PortMapSource source = PortMapSource::Devices;
  std::string origin;                 // "SORVAN_PORTS", the file's path, or "/dev"
  std::vector<std::string> problems;  // entries of the variable or file that were ignored

  // The device path of COMn, empty when unmapped or n is outside 1..12.
  std::string devicePath(int number) const;
  // Marks the COMn whose device exists now; index 0 is unused.
  std::array<bool, kPortCount + 1> presentPorts() const;
};

// Reads the map afresh (devices come and go), with devices under `roots`.
PortMap loadPortMap(const SystemRoots& roots);
// The same under systemRoots().
PortMap loadPortMap();

// The device path an entry of the variable or file names (see above).
std::string resolveDeviceName(const std::string& entry, const std::string& devRoot);

// The user's ports file: $XDG_CONFIG_HOME/sorvan/ports, else ~/.config/sorvan/ports.
std::string portsFilePath();

// The device path of COMn in the current map (the hardware window shows it).
std::string portDevicePath(int number);

}  // namespace sorvan::platform
