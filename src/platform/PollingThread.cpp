#include "platform/PollingThread.h"

#include <algorithm>
#include <utility>

namespace sorvan::platform {

PollingThread::PollingThread(std::chrono::microseconds period, Probe probe, Wake wake)
    : period_(period), probe_(std::move(probe)), wake_(std::move(wake)) {
  thread_ = std::thread([this] { run(); });
}

PollingThread::~PollingThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  armedOrStopped_.notify_one();
  thread_.join();
}

void PollingThread::setArmed(bool armed) {
  {
    const std::lock_guard lock(mutex_);
    armed_.store(armed, std::memory_order_release);
  }
  if (armed) armedOrStopped_.notify_one();
}

bool PollingThread::waitUntilArmedOrStopped() {
  std::unique_lock lock(mutex_);
  armedOrStopped_.wait(lock, [this] { return stopping_ || armed_.load(); });
  return !stopping_;
}

// Sleeps to absolute times, so the period holds however long a probe takes.
void PollingThread::run() {
  auto next = std::chrono::steady_clock::now();
  while (waitUntilArmedOrStopped()) {
    next = std::max(next + period_, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(next);
    if (!armed_.load(std::memory_order_acquire) || !probe_()) continue;
    // Only the thread that disarms it wakes the owner, so one arming gives one wake at most.
    bool expected = true;
    if (armed_.compare_exchange_strong(expected, false, std::memory_order_acq_rel)) wake_();
  }
}

}  // namespace sorvan::platform
