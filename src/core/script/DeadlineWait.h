#pragma once
// The long wait of a script's Delayms without freezing the program: sleep in the event loop
// until shortly before the deadline, then wait precisely for the rest. A stop requested by an
// event during the first part ends the wait at once.

#include <chrono>
#include <functional>

#include "core/host/Host.h"

namespace sorvan::script {

struct DeadlineWaitParts {
  std::function<SteadyClock::time_point()> now;
  // Runs events (repaints, the Stop button) until `until` or until one was handled.
  std::function<void(SteadyClock::time_point until)> runEventsUntil;
  // Waits precisely until `until`; runs no events.
  std::function<void(SteadyClock::time_point until)> waitPreciselyUntil;
  std::function<bool()> stopRequested;
};

// How long before the deadline the events stop and the precise wait takes over: wider than a
// timer's lateness, short enough that the precise part costs little.
inline constexpr std::chrono::milliseconds kPreciseWaitLead{2};

// Returns at `deadline`, or earlier when a stop is requested; false when stopped.
bool waitUntilDeadline(SteadyClock::time_point deadline, const DeadlineWaitParts& parts);

}  // namespace sorvan::script
