/*
 * Builds the COM-number-to-device map. loadPortMap takes the SORVAN_PORTS variable when it is
 * non-empty, else the user's ports file when it opens, else a scan of the device folder, and never
 * merges them. Text sources go through parsePortMap and resolveDeviceName. The scan keeps the tty
 * names orderSerialDevices accepts and drops ttyS ports without a UART. It hands the rest to a
 * per-folder PortNumbering kept for the process's lifetime, so numbers stay stable across reloads.
 */
#include "platform/PortMap.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/PortNumbering.h"

namespace sorvan::platform {
namespace {

std::vector<std::string> deviceNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return names;
}

// Most machines list ttyS0..ttyS31 whether or not a UART sits behind them. The kernel's
// record of the port type is read first, because opening a port raises its DTR line.
bool hasUart(const SystemRoots& roots, const std::string& name) {
  std::ifstream typeFile(roots.sys + "/class/tty/" + name + "/type");
  int type = PORT_UNKNOWN;
  // A readable type file decides outright; the port is opened and asked only when there is none.
  if (typeFile >> type) return type != PORT_UNKNOWN;
  const std::string path = roots.dev + "/" + name;
  // O_NONBLOCK keeps open from waiting for carrier detect, and O_NOCTTY keeps the port from
  // becoming the controlling terminal.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  serial_struct info{};
  const bool found = ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
  close(fd);
  return found;
}

// The numbers given so far in this process, for each device folder.
PortNumbering& numberingFor(const std::string& devRoot) {
  static std::map<std::string, PortNumbering> numberings;
  // operator[] creates an empty numbering the first time a folder is seen, and the static map
  // keeps it until exit for every later call.
  return numberings[devRoot];
}

PortMap devicesMap(const SystemRoots& roots) {
  std::vector<std::string> paths;
  for (const std::string& name : orderSerialDevices(deviceNamesIn(roots.dev))) {
    const std::string path = roots.dev + "/" + name;
    // Only native ttyS ports are probed; USB and ACM names always count.
    if (name.rfind("ttyS", 0) == 0 && !hasUart(roots, name)) continue;
    paths.push_back(path);
  }
  PortMap map;
  map.paths = numberingFor(roots.dev).assign(paths);
  map.source = PortMapSource::Devices;
  map.origin = roots.dev;
  return map;
}

PortMap fromText(const std::string& text, PortMapSource source, std::string origin,
                 const std::string& devRoot) {
  ParsedPortMap parsed = parsePortMap(text);
  PortMap map;
  map.paths = std::move(parsed.paths);
  for (std::string& path : map.paths) {
    // Empty slots stay empty: resolving "" would map the port to the by-id folder itself.
    if (!path.empty()) path = resolveDeviceName(path, devRoot);
  }
  map.source = source;
  map.origin = std::move(origin);
  map.problems = std::move(parsed.problems);
  return map;
}

}  // namespace

std::string PortMap::devicePath(int number) const {
  if (number < 1 || number > kPortCount) return {};
  // paths is indexed by COM number, so slot 0 is unused and COMn reads paths[n].
  return paths[number];
}

std::array<bool, kPortCount + 1> PortMap::presentPorts() const {
  std::array<bool, kPortCount + 1> present{};
  for (int n = 1; n <= kPortCount; ++n) {
    struct stat st {};
    // stat follows links, so a by-id link whose adapter is unplugged counts as absent.
    present[n] = !paths[n].empty() && stat(paths[n].c_str(), &st) == 0;
  }
  return present;
}

std::string portsFilePath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // Only an absolute XDG_CONFIG_HOME is used; a relative one falls through to HOME.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/sorvan/ports";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/sorvan/ports";
  // With neither variable usable the path is empty, and loadPortMap then skips the file.
  return {};
}

std::string resolveDeviceName(const std::string& entry, const std::string& devRoot) {
  // Examples: "ttyUSB0" gives <devRoot>/ttyUSB0, "usb-x-if00" gives
  // <devRoot>/serial/by-id/usb-x-if00, and anything with a slash is kept as written.
  if (entry.find('/') != std::string::npos) return entry;
  if (entry.rfind("tty", 0) == 0) return devRoot + "/" + entry;
  return devRoot + "/serial/by-id/" + entry;
}

PortMap loadPortMap() {
  return loadPortMap(systemRoots());
}

PortMap loadPortMap(const SystemRoots& roots) {
  const char* env = std::getenv("SORVAN_PORTS");
  if (env != nullptr && env[0] != '\0') {
    return fromText(env, PortMapSource::Environment, "SORVAN_PORTS", roots.dev);
  }
  const std::string file = portsFilePath();
  if (!file.empty()) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened counts as absent, but an opened file that is empty or wholly
    // invalid still becomes the whole map.
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      return fromText(text.str(), PortMapSource::File, file, roots.dev);
    }
  }
  return devicesMap(roots);
}

std::string portDevicePath(int number) {
  // Each call reloads the whole map, so the answer follows devices plugged in since the last call.
  return loadPortMap().devicePath(number);
}

}  // namespace sorvan::platform
