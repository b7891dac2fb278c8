#include "core/remote/RemoteChannel.h"

#include <utility>

#include "core/remote/BlockProtocol.h"

namespace sorvan::remote {

RemoteChannel::RemoteChannel(ChannelHost& host, const RunFlags& flags)
    : host_(host), flags_(flags), clock_([] { return SteadyClock::now(); }) {}

bool RemoteChannel::attach(RemoteBlock& block) {
  if (block_ != nullptr) return false;
  block_ = &block;
  state_ = State::BeforeHiddenStart;
  host_.setPollTimerEnabled(true);
  return true;
}

void RemoteChannel::hiddenStart() {
  if (state_ != State::BeforeHiddenStart) return;
  host_.setWindowVisible(false);
  state_ = State::Polling;
}

void RemoteChannel::poll() {
  if (state_ != State::Polling) return;
  // A tick with nothing to take, hold or dispatch costs one look at the flag and leaves the
  // poll running as it was.
  if (pendingCommand_.empty() && (block_ == nullptr || !commandWaiting(block_->bytes()))) return;
  host_.setPollTimerEnabled(false);
  try {
    readLoop();
  } catch (...) {
    // A failed command must not end remote control for the rest of the run.
    host_.setPollTimerEnabled(true);
    throw;
  }
  if (state_ != State::Ended) host_.setPollTimerEnabled(true);
}

// One read when nothing comes; after each dispatch, reads on until kBurst has passed since it
// started, letting events run between reads.
void RemoteChannel::readLoop() {
  bool keepReading = false;
  SteadyClock::time_point deadline{};
  do {
    takeCommandFromBlock();
    if (mayDispatch()) {
      keepReading = true;
      deadline = clock_() + kBurst;
      dispatchPending();
      if (state_ == State::Ended) return;
    }
    host_.processPendingEvents();
    if (state_ == State::Ended) return;
    if (clock_() > deadline) keepReading = false;
  } while (keepReading);
}

// A "Stop" replaces a held command; any other command waits in the block until the held one
// has been dispatched.
void RemoteChannel::takeCommandFromBlock() {
  std::string text = readCommand().value_or(std::string());
  if (text == "Stop" || pendingCommand_.empty()) pendingCommand_ = std::move(text);
}

// A transmission's wait, a connection's waits and a script's Delayms let events run; only
// "Stop" may act in them.
bool RemoteChannel::mayDispatch() const {
  if (pendingCommand_ == "Stop") return true;
  return !flags_.sending && !flags_.connecting && !flags_.delaying && !pendingCommand_.empty();
}

void RemoteChannel::dispatchPending() {
  const std::string command = std::exchange(pendingCommand_, std::string());
  const std::uint64_t repliesBefore = repliesWritten_;
  DispatchResult result{std::string(kFailedReply), false};
  try {
    if (dispatcher_) result = dispatcher_(command);
  } catch (...) {
    // The controlling program gets an answer instead of the same failing command again at
    // every read; the application reports the failure as for any event handler.
    if (repliesWritten_ == repliesBefore) writeReply(kFailedReply);
    throw;
  }
  if (!result.reply.empty()) writeReply(result.reply);
  if (result.close) {
    state_ = State::Ended;
    host_.endProcess(1);
  }
}

std::optional<std::string> RemoteChannel::readCommand() {
  if (block_ == nullptr) return std::nullopt;
  return remote::readCommand(block_->bytes());
}

void RemoteChannel::writeReply(std::string_view reply) {
  if (block_ == nullptr) return;
  remote::writeReply(block_->bytes(), reply);
  ++repliesWritten_;
}

void RemoteChannel::resumePolling() {
  if (state_ == State::Polling) host_.setPollTimerEnabled(true);
}

void RemoteChannel::recordResult(std::string result) {
  lastResult_ = std::move(result);
  signalCompletion();
}

void RemoteChannel::signalCompletion() {
  if (completion_ != nullptr) completion_->signalCompletion();
}

}  // namespace sorvan::remote
