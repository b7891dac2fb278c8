#include "platform/PortMap.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sorvan::platform {
namespace {

std::vector<std::string> deviceNamesIn(const char* folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder);
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return names;
}

// Most machines list ttyS0..ttyS31 whether or not a UART sits behind them. The kernel's
// record of the port type is read first, because opening a port raises its DTR line.
bool hasUart(const std::string& name) {
  std::ifstream typeFile("/sys/class/tty/" + name + "/type");
  int type = PORT_UNKNOWN;
  if (typeFile >> type) return type != PORT_UNKNOWN;
  const std::string path = "/dev/" + name;
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  serial_struct info{};
  const bool found = ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
  close(fd);
  return found;
}

PortMap devicesMap() {
  std::vector<std::string> paths;
  for (const std::string& name : orderSerialDevices(deviceNamesIn("/dev"))) {
    const std::string path = "/dev/" + name;
    if (name.rfind("ttyS", 0) == 0 && !hasUart(name)) continue;
    paths.push_back(path);
  }
  PortMap map;
  map.paths = numberPorts(paths);
  map.source = PortMapSource::Devices;
  map.origin = "/dev";
  return map;
}

PortMap fromText(const std::string& text, PortMapSource source, std::string origin) {
  ParsedPortMap parsed = parsePortMap(text);
  PortMap map;
  map.paths = std::move(parsed.paths);
  map.source = source;
  map.origin = std::move(origin);
  map.problems = std::move(parsed.problems);
  return map;
}

}  // namespace

std::string PortMap::devicePath(int number) const {
  if (number < 1 || number > kPortCount) return {};
  return paths[number];
}

std::array<bool, kPortCount + 1> PortMap::presentPorts() const {
  std::array<bool, kPortCount + 1> present{};
  for (int n = 1; n <= kPortCount; ++n) {
    struct stat st {};
    present[n] = !paths[n].empty() && stat(paths[n].c_str(), &st) == 0;
  }
  return present;
}

std::string portsFilePath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/sorvan/ports";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.config/sorvan/ports";
  return {};
}

PortMap loadPortMap() {
  const char* env = std::getenv("SORVAN_PORTS");
  if (env != nullptr && env[0] != '\0') {
    return fromText(env, PortMapSource::Environment, "SORVAN_PORTS");
  }
  const std::string file = portsFilePath();
  if (!file.empty()) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      return fromText(text.str(), PortMapSource::File, file);
    }
  }
  return devicesMap();
}

std::string portDevicePath(int number) {
  return loadPortMap().devicePath(number);
}

}  // namespace sorvan::platform
