#include "platform/PreciseClock.h"

#include <sys/prctl.h>
#include <time.h>

#include <cerrno>

namespace sorvan::platform {
namespace {

// The last stretch is spun. With a timer slack of 1 ns a sleeping thread wakes 50-150 us late on
// these machines, so 0.5 ms covers that several times over; a longer spin only costs processor
// time and, on a busy machine, is more often interrupted by the scheduler (2 ms spins there
// came back a median 1.8 ms late, 0.5 ms ones on time).
constexpr std::int64_t kSpinNanoseconds = 500'000;
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;
// About 290 years: far beyond any wait, small enough that nothing overflows.
constexpr std::int64_t kLongestMicroseconds = std::int64_t{1} << 53;

std::int64_t nowNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * kNanosPerSecond + ts.tv_nsec;
}

timespec toTimespec(std::int64_t nanoseconds) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(nanoseconds / kNanosPerSecond);
  ts.tv_nsec = static_cast<long>(nanoseconds % kNanosPerSecond);
  return ts;
}

// Timer slack is per thread; the default 50 us would make every sleep wake late.
void tightenTimerSlack() {
  thread_local bool done = false;
  if (!done) {
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    done = true;
  }
}

void waitUntilNanoseconds(std::int64_t target) {
  tightenTimerSlack();
  const std::int64_t wakeAt = target - kSpinNanoseconds;
  if (nowNanoseconds() < wakeAt) {
    const timespec ts = toTimespec(wakeAt);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
  }
  while (nowNanoseconds() < target) {
  }
}

}  // namespace

void preciseWait(std::int64_t microseconds) {
  if (microseconds <= 0) return;
  if (microseconds > kLongestMicroseconds) microseconds = kLongestMicroseconds;
  waitUntilNanoseconds(nowNanoseconds() + microseconds * 1000);
}

void preciseWaitUntil(MonotonicClock::time_point deadline) {
  const auto nanos =
      std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  if (nanos <= nowNanoseconds()) return;
  waitUntilNanoseconds(nanos);
}

}  // namespace sorvan::platform
