/*
 * Reads two environment variables over the default device and kernel tree roots.
 */
#include "platform/SystemRoots.h"

#include <cstdlib>

namespace sorvan::platform {
namespace {

void takeVariable(const char* name, std::string& root) {
  const char* value = std::getenv(name);
  // Unset or relative values are ignored; trailing slashes are dropped, so "/tmp/t//" gives
  // "/tmp/t" and "/" stays "/".
  if (value == nullptr || value[0] != '/') return;
  root = value;
  while (root.size() > 1 && root.back() == '/') root.pop_back();
}

}  // namespace

SystemRoots systemRoots() {
  SystemRoots roots;
  takeVariable("SORVAN_DEV_ROOT", roots.dev);
  takeVariable("SORVAN_SYS_ROOT", roots.sys);
  return roots;
}

}  // namespace sorvan::platform
