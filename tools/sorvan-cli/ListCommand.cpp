#include <cstdio>

#include "CliCommands.h"

namespace sorvan::cli {

int runList(const Args&) {
  std::fputs("sorvan-cli list: not available in this build\n", stderr);
  return 2;
}

}  // namespace sorvan::cli
