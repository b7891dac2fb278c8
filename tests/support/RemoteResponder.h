#pragma once
// Sorvan's side of the remote channel without its window: the real shared block and channel,
// polled in a thread the way the window's 1 ms timer polls it (a tick every millisecond or a
// little more, a burst after each command). For tests and benchmarks of the clients.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/remote/RemoteChannel.h"
#include "platform/SharedBlock.h"

namespace sorvan::testing {

class RemoteResponder : public remote::ChannelHost {
 public:
  // Opens the block `blockName` ("/nameSM"), which must exist; serve() starts the polling.
  explicit RemoteResponder(const std::string& blockName) : channel_(*this, flags_) {
    std::string refusal;
    block_ = platform::SharedBlock::open(blockName, refusal);
    if (!block_) throw std::runtime_error("no block " + blockName + " " + refusal);
  }
  RemoteResponder(const std::string& blockName, remote::RemoteChannel::Dispatcher dispatcher)
      : RemoteResponder(blockName) {
    serve(std::move(dispatcher));
  }
  ~RemoteResponder() override {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }

  // Answers with `dispatcher` from now on (no hidden start to wait for).
  void serve(remote::RemoteChannel::Dispatcher dispatcher) {
    channel_.setDispatcher(std::move(dispatcher));
    channel_.attach(*block_);
    channel_.hiddenStart();
    thread_ = std::thread([this] { tick(); });
  }

  remote::RemoteChannel& channel() { return channel_; }
  // Timer ticks so far: how often the channel was really polled.
  long ticks() const { return ticks_.load(); }

  void setPollTimerEnabled(bool enabled) override { timerEnabled_ = enabled; }
  void processPendingEvents() override {}
  void setWindowVisible(bool) override {}
  void endProcess(int) override {}

 private:
  void tick() {
    while (!stopping_) {
      if (timerEnabled_) channel_.poll();
      ++ticks_;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  RunFlags flags_;
  remote::RemoteChannel channel_;
  std::unique_ptr<platform::SharedBlock> block_;
  bool timerEnabled_ = false;
  std::atomic<bool> stopping_{false};
  std::atomic<long> ticks_{0};
  std::thread thread_;
};

}  // namespace sorvan::testing
