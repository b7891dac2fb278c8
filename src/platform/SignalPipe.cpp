/*
 * The handler writes each signal number as one byte into a non-blocking pipe and sets a flag.
 * install sets this up once, take reads the bytes on the loop's own thread, and signalled reads
 * the flag.
 */
#include "platform/SignalPipe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace sorvan::platform {

namespace {

int pipeEnds[2] = {-1, -1};
std::atomic<bool> requested{false};

void onSignal(int number) {
  // Any signal that comes while the flag is set ends the process with 128 plus its number, whether
  // or not take has read the first.
  if (requested.exchange(true)) ::_exit(128 + number);
  // errno is saved and restored because write may change it under the interrupted code.
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

int SignalPipe::install() {
  if (pipeEnds[0] >= 0) return pipeEnds[0];
  // Non-blocking, so a full pipe makes the handler's write fail instead of blocking it.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  struct sigaction action {};
  action.sa_handler = onSignal;
  ::sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(number, &action, nullptr);
  return pipeEnds[0];
}

int SignalPipe::take() {
  unsigned char byte = 0;
  if (pipeEnds[0] < 0 || ::read(pipeEnds[0], &byte, 1) != 1) return -1;
  return byte;
}

bool SignalPipe::signalled() {
  return requested.load(std::memory_order_relaxed);
}

void SignalPipe::reset() {
  requested = false;
}

}  // namespace sorvan::platform
