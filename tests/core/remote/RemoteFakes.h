#pragma once
// Test doubles for the remote channel and its commands: a block in plain memory of exactly its
// size (so the sanitizers see any access past it), the window's side of the channel, and a
// target that notes every effect, in order, in one journal with the replies the channel wrote.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/host/Host.h"
#include "core/remote/ChannelHost.h"
#include "core/remote/CompletionSignal.h"
#include "core/remote/RemoteBlock.h"
#include "core/remote/RemoteChannel.h"
#include "core/remote/RemoteTarget.h"

namespace sorvan::remote::testing {

class FakeBlock : public RemoteBlock {
 public:
  explicit FakeBlock(std::size_t size = 4096);
  std::span<unsigned char> bytes() override { return {bytes_.get(), size_}; }

  // What a controlling program does: the text and its zero byte, then the flag 1.
  void putCommand(std::string_view text);
  unsigned char flag() const { return size_ > 0 ? bytes_[0] : 0; }
  // The text from offset 1 up to its zero byte or the end of the block.
  std::string text() const;

 private:
  std::size_t size_;
  std::unique_ptr<unsigned char[]> bytes_;
};

class FakeClock {
 public:
  SteadyClock::time_point now() const { return now_; }
  void advance(std::chrono::milliseconds step) { now_ += step; }

 private:
  SteadyClock::time_point now_{};
};

// Every effect on the window, the target and the completion event, in order. A reply the
// channel wrote since the last entry comes first, as "reply <text>".
class Journal {
 public:
  void watch(const RemoteChannel& channel, const FakeBlock& block);
  void add(std::string entry);
  std::vector<std::string> take();

 private:
  std::vector<std::string> entries_;
  const RemoteChannel* channel_ = nullptr;
  const FakeBlock* block_ = nullptr;
  std::uint64_t repliesSeen_ = 0;
};

class FakeChannelHost : public ChannelHost {
 public:
  explicit FakeChannelHost(Journal& journal) : journal_(journal) {}
  void setPollTimerEnabled(bool enabled) override;
  void processPendingEvents() override;
  void setWindowVisible(bool visible) override;
  void endProcess(int exitCode) override;

  bool timerEnabled = false;
  std::vector<int> exitCodes;
  // Runs while events are processed: the other process writing, time passing.
  std::function<void()> whileEventsRun;

 private:
  Journal& journal_;
};

class FakeCompletion : public CompletionSignal {
 public:
  explicit FakeCompletion(Journal& journal) : journal_(journal) {}
  void signalCompletion() override { journal_.add("completion"); }

 private:
  Journal& journal_;
};

class FakeTarget : public RemoteTarget {
 public:
  explicit FakeTarget(Journal& journal) : journal_(journal) {}

  void setWindowVisible(bool visible) override;
  void setStatusText(int panel, const std::string& text) override;
  void processPendingEvents() override { journal_.add("events"); }
  int loadConfiguration(const std::string& path) override;
  void choosePort(int number) override;
  int findEntry(const std::string& name) override;
  std::string entryRecord(int position) override { return catalogue.at(position); }
  void selectEntry(int position) override;
  void setFrameContent(const std::string& content) override;
  std::vector<std::string> valueItems(frame::ValueList list) override;
  void selectValueItem(frame::ValueList list, int index) override;
  void setModulation(Modulation modulation) override;
  bool encodeFrame() override;
  std::string buildFrameRecord() override;
  void sendFrameRecord(const std::string& record) override;
  void runScript() override;

  std::vector<std::string> catalogue;
  std::vector<std::string> existingFiles;
  bool encodes = true;
  std::string builtRecord = "T:Panel!1!N8(12h)!2!160!3!0!4!0E!5!0";
  // Run inside the long operations, as events that arrive meanwhile would.
  std::function<void()> whileSending;
  std::function<void()> whileRunning;

 private:
  Journal& journal_;
};

}  // namespace sorvan::remote::testing
