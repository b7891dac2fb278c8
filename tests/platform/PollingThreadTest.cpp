#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/PollingThread.h"

namespace {

using namespace std::chrono_literals;
using sorvan::platform::PollingThread;

// Waits up to `limit` for `done`; the polling thread runs on its own.
template <typename Predicate>
bool eventually(Predicate done, std::chrono::milliseconds limit = 2000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

struct Counters {
  std::atomic<bool> work{false};
  std::atomic<int> probes{0};
  std::atomic<int> wakes{0};
};

TEST(PollingThreadTest, WakesOncePerArmingAndOnlyWhenThereIsWork) {
  Counters c;
  PollingThread thread(
      1ms,
      [&c] {
        ++c.probes;
        return c.work.load();
      },
      [&c] { ++c.wakes; });

  // Never armed: it does not even look.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(c.probes, 0);

  // Armed without work: it looks, about once a millisecond, and wakes nobody.
  thread.setArmed(true);
  ASSERT_TRUE(eventually([&c] { return c.probes >= 5; }));
  EXPECT_EQ(c.wakes, 0);

  // Work: one wake, and the thread disarms itself until the owner arms it again.
  c.work = true;
  ASSERT_TRUE(eventually([&c] { return c.wakes == 1; }));
  EXPECT_FALSE(thread.isArmed());
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(c.wakes, 1);
  thread.setArmed(true);
  ASSERT_TRUE(eventually([&c] { return c.wakes == 2; }));

  // Disarmed by the owner: no more looks.
  thread.setArmed(false);
  std::this_thread::sleep_for(5ms);
  const int probes = c.probes;
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(c.probes, probes);
}

TEST(PollingThreadTest, EndsPromptlyWhetherArmedOrNot) {
  for (const bool armed : {false, true}) {
    Counters c;
    const auto start = std::chrono::steady_clock::now();
    {
      PollingThread thread(
          1ms, [&c] { return c.work.load(); }, [&c] { ++c.wakes; });
      thread.setArmed(armed);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << armed;
  }
}

}  // namespace
