#include "gui/main/RemotePoller.h"

#include <chrono>
#include <utility>

#include "platform/PollingThread.h"

namespace sorvan::gui {

RemotePoller::RemotePoller(QObject* parent) : QObject(parent) {}

// The thread stops before the probe's block or this object go.
RemotePoller::~RemotePoller() = default;

// The thread reads the probe without a lock, so it ends before the probe changes.
void RemotePoller::setCommandProbe(std::function<bool()> commandWaiting) {
  thread_.reset();
  commandWaiting_ = std::move(commandWaiting);
  if (active_) start();
}

void RemotePoller::shutDown() {
  stop();
  thread_.reset();
}

void RemotePoller::start() {
  active_ = true;
  if (!thread_) {
    thread_ = std::make_unique<platform::PollingThread>(
        std::chrono::milliseconds(interval()),
        [this] {
          return held_.load(std::memory_order_acquire) || (commandWaiting_ && commandWaiting_());
        },
        // Posted to this object: a tick still queued when it goes is dropped with it.
        [this] { QMetaObject::invokeMethod(this, &RemotePoller::tick, Qt::QueuedConnection); });
  }
  thread_->setArmed(true);
}

void RemotePoller::stop() {
  active_ = false;
  if (thread_) thread_->setArmed(false);
}

// A tick that comes after a stop is dropped; one that finds the poller running again after
// the handlers (which may stop and start it) arms the thread for the next.
void RemotePoller::tick() {
  if (!active_) return;
  emit timeout();
  if (active_ && thread_) thread_->setArmed(true);
}

}  // namespace sorvan::gui
