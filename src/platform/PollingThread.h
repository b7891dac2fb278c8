#pragma once
// Looks at something cheap (a flag in shared memory) at a fixed period on a thread of its own
// and wakes its owner only when there is work. An event loop woken every millisecond costs a
// lot more than a thread that sleeps, looks at one byte and sleeps again, so an idle program
// that must still answer within a millisecond keeps its own thread asleep.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace sorvan::platform {

class PollingThread {
 public:
  // Called on the polling thread: `probe` must be thread-safe and quick; `wake` tells the
  // owner (for example by posting an event) and must not block.
  using Probe = std::function<bool()>;
  using Wake = std::function<void()>;

  PollingThread(std::chrono::microseconds period, Probe probe, Wake wake);
  ~PollingThread();
  PollingThread(const PollingThread&) = delete;
  PollingThread& operator=(const PollingThread&) = delete;

  // Armed, the thread probes once per period; the first probe that says yes disarms it and
  // calls `wake`, once. Disarmed, it sleeps until armed again.
  void setArmed(bool armed);
  bool isArmed() const { return armed_.load(std::memory_order_acquire); }

 private:
  void run();
  bool waitUntilArmedOrStopped();

  const std::chrono::microseconds period_;
  const Probe probe_;
  const Wake wake_;
  std::atomic<bool> armed_{false};
  std::mutex mutex_;
  std::condition_variable armedOrStopped_;
  bool stopping_ = false;  // under mutex_
  std::thread thread_;
};

}  // namespace sorvan::platform
