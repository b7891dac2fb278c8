#include "CliHost.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/text/TerminalText.h"

namespace sorvan::cli {

namespace {

timespec remainingUntil(SteadyClock::time_point deadline) {
  const auto left = std::max(deadline - SteadyClock::now(), SteadyClock::duration::zero());
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

void sleepUntil(SteadyClock::time_point deadline) {
  for (;;) {
    const timespec left = remainingUntil(deadline);
    if (left.tv_sec == 0 && left.tv_nsec == 0) return;
    if (ppoll(nullptr, 0, &left, nullptr) >= 0 || errno != EINTR) return;
  }
}

}  // namespace

void CliHost::showMessage(const std::string& text, const std::string& caption) {
  messages_.showMessage(text, caption);
}

bool CliHost::confirm(const std::string& text, const std::string& caption) {
  return messages_.confirm(text, caption);
}

void CliHost::setStatus(int, const std::string& text) {
  std::printf("%s\n", text::terminalText(text).c_str());
  std::fflush(stdout);
}

void CliHost::pumpEvents(SteadyClock::time_point deadline, int waitFd) {
  // The command line has no events of its own: only the line or the deadline can wake it.
  if (waitFd < 0) {
    sleepUntil(deadline);
    return;
  }
  pollfd watched{waitFd, POLLIN, 0};
  const timespec left = remainingUntil(deadline);
  const int ready = ppoll(&watched, 1, &left, nullptr);
  // A line that hung up stays "ready" for ever; sleeping keeps the wait from spinning.
  if (ready > 0 && !(watched.revents & POLLIN)) sleepUntil(deadline);
}

}  // namespace sorvan::cli
