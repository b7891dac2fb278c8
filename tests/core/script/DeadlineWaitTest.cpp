#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "core/script/DeadlineWait.h"

namespace sorvan::script {
namespace {

using namespace std::chrono_literals;
using TimePoint = SteadyClock::time_point;

// A clock that only moves when events run (each pass takes 10 ms, or less near its limit)
// or the precise wait ends.
struct FakeWait {
  TimePoint now{};
  int eventPasses = 0;
  int stopAtPass = -1;
  bool stop = false;
  std::vector<TimePoint> preciseUntil;

  DeadlineWaitParts parts() {
    return {
        [this] { return now; },
        [this](TimePoint until) {
          EXPECT_LE(now, until);
          now = std::min(until, now + 10ms);
          if (++eventPasses == stopAtPass) stop = true;
        },
        [this](TimePoint until) {
          preciseUntil.push_back(until);
          now = until;
        },
        [this] { return stop; },
    };
  }
};

TEST(DeadlineWait, RunsEventsThenWaitsPreciselyForTheLastMilliseconds) {
  FakeWait wait;
  const TimePoint deadline = wait.now + 5000ms;
  EXPECT_TRUE(waitUntilDeadline(deadline, wait.parts()));
  EXPECT_EQ(wait.preciseUntil, (std::vector<TimePoint>{deadline}));
  EXPECT_EQ(wait.eventPasses, 500);  // 4998 ms of events in 10 ms passes
  EXPECT_EQ(wait.now, deadline);
}

TEST(DeadlineWait, AShortWaitIsAllPrecise) {
  FakeWait wait;
  EXPECT_TRUE(waitUntilDeadline(wait.now + 1ms, wait.parts()));
  EXPECT_EQ(wait.eventPasses, 0);
  EXPECT_EQ(wait.preciseUntil.size(), 1u);
}

TEST(DeadlineWait, AStopEndsTheWaitAtOnce) {
  FakeWait wait;
  wait.stopAtPass = 3;
  const TimePoint start = wait.now;
  EXPECT_FALSE(waitUntilDeadline(start + 10000000ms, wait.parts()));
  EXPECT_EQ(wait.eventPasses, 3);
  EXPECT_EQ(wait.now - start, 30ms);
  EXPECT_TRUE(wait.preciseUntil.empty());
}

}  // namespace
}  // namespace sorvan::script
