#pragma once
// What the user is told when a COM port fails: the port, the device it stands for here and
// the reason the system gave, with a hint where one helps. Texts are Windows-1252.

#include <string>

#include "platform/PortMap.h"

namespace sorvan::platform {

// "COM3 (/dev/ttyUSB0): Permission denied — is your user in the dialout group?"; the reason
// is the system's for `error` (an errno value), the hint only for a refused permission.
std::string openFailureText(int number, const std::string& devicePath, int error);

// "COM3 (/dev/ttyUSB0) is in use by another program"
std::string portInUseText(int number, const std::string& devicePath);

// "COM3 (/tmp/file) is not a serial port"
std::string notSerialPortText(int number, const std::string& devicePath);

// "COM3 is mapped to no device: see ~/.config/sorvan/ports": where the map comes from (the
// environment variable or the ports file), or the ports file a bench's own map would go in.
std::string unmappedPortText(int number, const PortMap& map, const std::string& portsFile,
                             const std::string& home);

// "COM1 (/dev/ttyUSB0) disappeared"
std::string lostPortText(int number, const std::string& devicePath);

// The user's ports file as messages show it ("~/.config/sorvan/ports"), in UTF-8.
std::string shownPortsFilePath();

// `path` with a leading `home` folder written "~".
std::string homeAbbreviated(const std::string& path, const std::string& home);

}  // namespace sorvan::platform
