#pragma once
// Waits to a few microseconds without holding a processor core for the whole wait: sleep on the
// monotonic clock until shortly before the deadline, then spin the rest.

#include <chrono>
#include <cstdint>

namespace sorvan::platform {

using MonotonicClock = std::chrono::steady_clock;  // CLOCK_MONOTONIC with libstdc++

// Returns `microseconds` after the call; zero or negative returns at once.
void preciseWait(std::int64_t microseconds);
// Returns at `deadline` (at once when it has passed).
void preciseWaitUntil(MonotonicClock::time_point deadline);

}  // namespace sorvan::platform
