/*
 * Finds the running executable through /proc/self/exe and derives its folder and the
 * installation's share folder from that path.
 */
#include "platform/ProgramPath.h"

#include <unistd.h>

#include <array>

namespace sorvan::platform {

std::string programFile() {
  std::array<char, 4096> buffer{};
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  // When readlink fails the path is empty, and programFolder then gives "./".
  if (n <= 0) return {};
  return std::string(buffer.data(), static_cast<size_t>(n));
}

std::string installedDataFolder() {
  // For "/usr/bin/sorvan" this gives "/usr/bin/../share/sorvan/".
  return programFolder() + "../share/sorvan/";
}

std::string programFolder() {
  const std::string file = programFile();
  const auto slash = file.rfind('/');
  if (slash == std::string::npos) return "./";
  return file.substr(0, slash + 1);
}

}  // namespace sorvan::platform
