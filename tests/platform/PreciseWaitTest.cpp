/*
 * Checks preciseWait and preciseWaitUntil against the monotonic clock. They must never return
 * before the requested time, for waits from one microsecond to several milliseconds. They must
 * return at once for zero, negative or past deadlines.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/PreciseClock.h"

namespace sorvan::platform {
namespace {

using std::chrono::microseconds;

microseconds elapsedSince(MonotonicClock::time_point start) {
  return std::chrono::duration_cast<microseconds>(MonotonicClock::now() - start);
}

TEST(PreciseWait, NeverReturnsBeforeTheDeadline) {
  for (std::int64_t us : {1, 150, 2500, 12000}) {
    const auto start = MonotonicClock::now();
    preciseWait(us);
    EXPECT_GE(elapsedSince(start).count(), us) << us << " us";
  }
  const auto deadline = MonotonicClock::now() + microseconds(4000);
  preciseWaitUntil(deadline);
  EXPECT_GE(MonotonicClock::now(), deadline);
}

TEST(PreciseWait, ZeroNegativeAndPastDeadlinesReturnAtOnce) {
  const auto start = MonotonicClock::now();
  preciseWait(0);
  preciseWait(-1);
  // INT64_MIN and time_point::min() check that the most extreme negative inputs are treated as
  // already past and do not wait.
  preciseWait(INT64_MIN);
  preciseWaitUntil(start - std::chrono::hours(1));
  preciseWaitUntil(MonotonicClock::time_point::min());
  // A one-millisecond bound covers all five calls together, so none of them may sleep.
  EXPECT_LT(elapsedSince(start).count(), 1000);
}

}  // namespace
}  // namespace sorvan::platform
