// dovo-sim: a simulated Dovo module on a pseudo-terminal.

#include <cstdio>

int main() {
  std::fputs("dovo-sim: not available in this build\n", stderr);
  return 2;
}
