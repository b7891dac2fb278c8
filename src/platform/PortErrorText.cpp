/*
 * Words the messages shown when a COM port fails, each naming the port as COMn, its device path
 * and the reason. Display text is converted from UTF-8 to Windows-1252 here, while homeAbbreviated
 * and shownPortsFilePath return UTF-8.
 */
#include "platform/PortErrorText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/text/Cp1252.h"

namespace sorvan::platform {

namespace {

constexpr const char* kEmDash = "\x97";

std::string portName(int number) {
  return "COM" + std::to_string(number);
}

std::string portAndDevice(int number, const std::string& devicePath) {
  // Device paths are UTF-8 but the messages are Windows-1252, so the path is converted here.
  return portName(number) + " (" + text::utf8ToCp1252(devicePath) + ")";
}

// The system's reason in English whatever the locale, as the rest of the program speaks.
std::string reasonFor(int error) {
  const char* reason = strerrordesc_np(error);
  // A null result means the number is unknown, and it then reads as "Error 1234".
  return reason != nullptr ? reason : "Error " + std::to_string(error);
}

}  // namespace

std::string openFailureText(int number, const std::string& devicePath, int error) {
  std::string text = portAndDevice(number, devicePath) + ": " + reasonFor(error);
  if (error == EACCES || error == EPERM) {
    text += std::string(" ") + kEmDash + " is your user in the dialout group?";
  }
  return text;
}

std::string portInUseText(int number, const std::string& devicePath) {
  return portAndDevice(number, devicePath) + " is in use by another program";
}

std::string notSerialPortText(int number, const std::string& devicePath) {
  return portAndDevice(number, devicePath) + " is not a serial port";
}

std::string unmappedPortText(int number, const PortMap& map, const std::string& portsFile,
                             const std::string& home) {
  std::string where;
  switch (map.source) {
    case PortMapSource::Environment:  // the variable's name, or the tool's option
    case PortMapSource::File:
      where = homeAbbreviated(map.origin, home);
      break;
    // A map built from devices has no file to name, so the message points to where the user's
    // ports file would go.
    case PortMapSource::Devices:
      where = homeAbbreviated(portsFile, home);
      break;
  }
  // An empty ports file path, with neither variable usable, drops the "see" part.
  if (where.empty()) return portName(number) + " is mapped to no device";
  return portName(number) + " is mapped to no device: see " + text::utf8ToCp1252(where);
}

std::string lostPortText(int number, const std::string& devicePath) {
  return portAndDevice(number, devicePath) + " disappeared";
}

std::string shownPortsFilePath() {
  const char* home = std::getenv("HOME");
  return homeAbbreviated(portsFilePath(), home != nullptr ? home : "");
}

std::string homeAbbreviated(const std::string& path, const std::string& home) {
  // A home of "/" would turn every absolute path into "~/..."; a path no longer than home cannot
  // lie under it.
  if (home.empty() || home == "/" || path.size() <= home.size()) return path;
  // The slash check keeps home "/home/u" from matching "/home/user/x", while "/home/u/x" becomes
  // "~/x".
  if (path.compare(0, home.size(), home) != 0 || path[home.size()] != '/') return path;
  return "~" + path.substr(home.size());
}

}  // namespace sorvan::platform
