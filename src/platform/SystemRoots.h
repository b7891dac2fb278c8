#pragma once
// Where the device nodes and the kernel's device tree are looked for. Normally /dev and /sys;
// SORVAN_DEV_ROOT and SORVAN_SYS_ROOT move them to a made-up tree, so that adapters can be
// plugged and unplugged in tests without hardware.

#include <string>

namespace sorvan::platform {

struct SystemRoots {
  std::string dev = "/dev";
  std::string sys = "/sys";
};

// The roots for this process: the variables when set to an absolute path, else the defaults.
SystemRoots systemRoots();

}  // namespace sorvan::platform
