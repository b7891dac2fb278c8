#pragma once
// The remote channel's 1 ms poll. It behaves as a 1 ms timer that the channel starts and
// stops, but its idle ticks are taken on a thread of its own that looks at the block's command
// flag and only wakes the window's thread when a command is there (or one is held): an idle
// program under remote control then costs a sleeping thread, not an event loop woken a
// thousand times a second. Ticks reach the window's thread as posted events, so they are also
// delivered in the event loops that long commands run, where "Stop" is read.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

namespace sorvan::platform {
class PollingThread;
}

namespace sorvan::gui {

class RemotePoller final : public QObject {
  Q_OBJECT

 public:
  explicit RemotePoller(QObject* parent = nullptr);
  ~RemotePoller() override;

  // `commandWaiting` is called on the polling thread: it must be thread-safe, and whatever it
  // looks at must outlive the poller or a shutDown().
  void setCommandProbe(std::function<bool()> commandWaiting);
  // Stops, and ends the polling thread: once it returns the probe is no longer called.
  void shutDown();
  // A command taken from the block and not dispatched yet wants ticks whatever the flag says.
  void setCommandHeld(bool held) { held_.store(held, std::memory_order_release); }

  void start();
  void stop();
  bool isActive() const { return active_; }
  static constexpr int interval() { return 1; }

 signals:
  void timeout();

 private:
  void tick();

  bool active_ = false;
  std::atomic<bool> held_{false};
  std::function<bool()> commandWaiting_;
  // Made on the first start: a program without remote control has no polling thread.
  std::unique_ptr<platform::PollingThread> thread_;
};

}  // namespace sorvan::gui
