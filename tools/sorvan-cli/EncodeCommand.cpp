#include <cstdio>

#include "CliCommands.h"

namespace sorvan::cli {

int runEncode(const Args&) {
  std::fputs("sorvan-cli encode: not available in this build\n", stderr);
  return 2;
}

}  // namespace sorvan::cli
