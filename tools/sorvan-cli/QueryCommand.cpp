#include <cstdio>

#include "CliCommands.h"

namespace sorvan::cli {

int runQuery(const Args&) {
  std::fputs("sorvan-cli query: not available in this build\n", stderr);
  return 2;
}

}  // namespace sorvan::cli
