/*
 * Keeps held_ across calls so each device path keeps its COM slot; assign splits the given paths
 * into known ones, marked present, and newcomers, which freeNumber then places one by one in the
 * given order.
 */
#include "platform/PortNumbering.h"

#include <algorithm>

namespace sorvan::platform {
namespace {

// Gives the lowest slot no path has ever held, else the lowest slot whose holder is absent now,
// and 0 when all twelve holders are present.
int freeNumber(const PortPaths& held, const std::vector<bool>& present) {
  for (int n = 1; n <= kPortCount; ++n) {
    if (held[n].empty()) return n;
  }
  for (int n = 1; n <= kPortCount; ++n) {
    if (!present[n]) return n;
  }
  return 0;
}

}  // namespace

PortPaths PortNumbering::assign(const std::vector<std::string>& presentPaths) {
  std::vector<bool> present(kPortCount + 1, false);
  std::vector<std::string> newcomers;
  for (const std::string& path : presentPaths) {
    // The search starts at index 1, so a path is never matched against the unused slot 0.
    const auto at = std::find(held_.begin() + 1, held_.end(), path);
    if (at == held_.end()) {
      newcomers.push_back(path);
    } else {
      present[at - held_.begin()] = true;
    }
  }
  for (const std::string& path : newcomers) {
    const int n = freeNumber(held_, present);
    if (n == 0) break;  // twelve present already
    held_[n] = path;
    present[n] = true;
  }
  return held_;
}

}  // namespace sorvan::platform
