#include <cstdio>

#include "CliCommands.h"

namespace sorvan::cli {

int runConvert(const Args&) {
  std::fputs("sorvan-cli convert: not available in this build\n", stderr);
  return 2;
}

}  // namespace sorvan::cli
