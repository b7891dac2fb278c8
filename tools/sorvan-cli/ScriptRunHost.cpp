/*
 * Carries the host side of a script run: messages go to a stderr sink, and waits sleep in ppoll on
 * both the signal pipe and the module line. A signal read from the pipe becomes
 * flags_.stopRequested, the stop flag the run itself reads. signalPending lets the run see cheaply
 * that a signal has come before takeSignals drains the pipe and sets the flag.
 */
#include "ScriptRunHost.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/SignalPipe.h"

namespace sorvan::cli {

namespace {

// A deadline already passed is clamped to zero, so ppoll returns at once instead of getting a
// negative timeout; 1.5 s left gives {1, 500000000}.
timespec remainingUntil(SteadyClock::time_point deadline) {
  const auto left = std::max(deadline - SteadyClock::now(), SteadyClock::duration::zero());
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  return timespec{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
}

}  // namespace

ScriptRunHost::ScriptRunHost(RunFlags& flags)
    : flags_(flags), signalFd_(platform::SignalPipe::install()) {}

void ScriptRunHost::showMessage(const std::string& text, const std::string& caption) {
  messages_.showMessage(text, caption);
}

bool ScriptRunHost::confirm(const std::string& text, const std::string& caption) {
  return messages_.confirm(text, caption);
}

void ScriptRunHost::pumpEvents(SteadyClock::time_point deadline, int waitFd) {
  pollfd watched[2] = {{signalFd_, POLLIN, 0}, {waitFd, POLLIN, 0}};
  const timespec left = remainingUntil(deadline);
  // A negative descriptor is left out by poll itself.
  const int ready = ppoll(watched, 2, &left, nullptr);
  // The signal pipe is drained whenever it is readable, even when the line is ready too, so a
  // signal is never left waiting.
  if (ready > 0 && (watched[0].revents & POLLIN)) takeSignals();
  // A line that hung up stays "ready" for ever; sleeping keeps the wait from spinning.
  if (ready > 0 && watched[1].revents != 0 && !(watched[1].revents & POLLIN)) {
    // The second wait watches only the signal pipe (a count of 1) for the time still left, so a
    // signal still ends it early.
    const timespec rest = remainingUntil(deadline);
    ppoll(watched, 1, &rest, nullptr);
    if (watched[0].revents & POLLIN) takeSignals();
  }
}

bool ScriptRunHost::signalPending() const {
  return platform::SignalPipe::signalled() && !flags_.stopRequested;
}

void ScriptRunHost::takeSignals() {
  bool any = false;
  while (platform::SignalPipe::take() >= 0) any = true;
  if (any) flags_.stopRequested = true;
}

}  // namespace sorvan::cli
