#include <cstdio>

#include "CliCommands.h"

namespace sorvan::cli {

int runSend(const Args&) {
  std::fputs("sorvan-cli send: not available in this build\n", stderr);
  return 2;
}

}  // namespace sorvan::cli
