#pragma once
// The remote channel: a controlling program drives Sorvan through a shared block (commands in,
// replies out) and learns from a completion event when a transmission or a script run ended.
//
// Everything runs on the window's thread. The block is looked for once at start (attach); the
// window stays visible for its first half second and is then hidden (hiddenStart), and only
// from then on does the 1 ms timer's poll() read commands. Each dispatched command opens a
// 50 ms burst in which poll() keeps reading without waiting for the timer, so a conversation
// runs at the controlling program's pace. Long commands (a transmission, a script run) let
// events run, so poll() runs nested inside them: during a transmission or a script's Delayms
// only "Stop" is dispatched and any other command is held until it has ended.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/host/Host.h"
#include "core/host/RunFlags.h"
#include "core/remote/ChannelHost.h"
#include "core/remote/CompletionSignal.h"
#include "core/remote/RemoteBlock.h"

namespace sorvan::remote {

// What a command gives back: the reply to write (none when empty: the command then stays in
// the block and is read again) and whether the process must end once it is written.
struct DispatchResult {
  std::string reply;
  bool close = false;
};

class RemoteChannel {
 public:
  using Dispatcher = std::function<DispatchResult(const std::string& command)>;
  using Clock = std::function<SteadyClock::time_point()>;

  static constexpr std::chrono::milliseconds kBurst{50};
  // The reply to a command whose dispatch failed with an exception before it answered.
  static constexpr std::string_view kFailedReply = "ERROR";

  RemoteChannel(ChannelHost& host, const RunFlags& flags);

  void setDispatcher(Dispatcher dispatcher) { dispatcher_ = std::move(dispatcher); }
  // The event set after every transmission and script run; none means nothing is signalled.
  void setCompletionSignal(CompletionSignal* signal) { completion_ = signal; }
  // The clock of the burst window; tests replace it.
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // Start-up: the block found at start, kept for the whole run. Starts the poll timer; false
  // (nothing changes) when a block is attached already. Without a block remote control is off.
  bool attach(RemoteBlock& block);
  bool isOn() const { return block_ != nullptr; }
  // The one tick of the half-second start timer: hides the window when remote control is on;
  // from now on poll() reads commands.
  void hiddenStart();
  // One tick of the poll timer.
  void poll();

  // The block's handshake (BlockProtocol.h); nothing while remote control is off.
  std::optional<std::string> readCommand();
  void writeReply(std::string_view reply);
  // Starts the poll timer again, before a long operation, so commands are read while it runs.
  void resumePolling();

  // The outcome of the last transmission ("Sent") or script run ("Executed"), whoever started
  // it: stores it and sets the completion event.
  void recordResult(std::string result);
  void signalCompletion();
  const std::string& lastResult() const { return lastResult_; }
  void setLastResult(std::string result) { lastResult_ = std::move(result); }
  // A command taken from the block and not dispatched yet (held during a transmission).
  const std::string& pendingCommand() const { return pendingCommand_; }
  // How many replies have been written so far.
  std::uint64_t repliesWritten() const { return repliesWritten_; }

 private:
  enum class State { Off, BeforeHiddenStart, Polling, Ended };

  void readLoop();
  void takeCommandFromBlock();
  bool mayDispatch() const;
  void dispatchPending();

  ChannelHost& host_;
  const RunFlags& flags_;
  RemoteBlock* block_ = nullptr;
  CompletionSignal* completion_ = nullptr;
  Dispatcher dispatcher_;
  Clock clock_;
  State state_ = State::Off;
  std::string pendingCommand_;
  std::string lastResult_;
  // Counts written replies, so a failed dispatch knows whether it answered already.
  std::uint64_t repliesWritten_ = 0;
};

}  // namespace sorvan::remote
