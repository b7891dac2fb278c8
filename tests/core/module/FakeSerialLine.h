#pragma once
// A scripted serial line with a module behind it, on a fake microsecond clock. Everything the
// protocol does to the line is logged as short texts ("open 3", "dtr 1", "write 07",
// "block 0E02...", "wait 300000", "sleep 10", "drain", "close") for exact sequence checks.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/host/Host.h"
#include "core/module/SerialLine.h"

namespace sorvan::module::testing {

struct FakeClock {
  std::int64_t us = 0;
  SteadyClock::time_point now() const {
    return SteadyClock::time_point{} + std::chrono::microseconds(us);
  }
  void advanceTo(SteadyClock::time_point t) {
    const auto target =
        std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    if (target > us) us = target;
  }
};

// What the fake module answers.
struct FakeModule {
  std::optional<std::uint8_t> boot = 2;           // answer to the boot query
  std::vector<std::uint8_t> version{0xF8, 3, 1};  // answer to each version query
  std::optional<std::int64_t> ackDelayUs = 1000;  // F1 this long after a frame; none: never
  bool unplugOnFrame = false;                     // the port vanishes once a frame is written
};

class FakeSerialLine : public SerialLine {
 public:
  explicit FakeSerialLine(FakeClock& clock) : clock_(clock) {}

  FakeModule module;
  std::set<int> present{1, 2, 3};
  std::set<int> openable{1, 2, 3};
  std::vector<std::string> log;
  std::vector<std::vector<std::uint8_t>> frames;
  bool dtr = false;
  bool rts = false;

  // Queues `bytes` to arrive `delayUs` from now.
  void feed(const std::vector<std::uint8_t>& bytes, std::int64_t delayUs = 0);
  // Time the next queued byte arrives, if any.
  std::optional<std::int64_t> nextArrival() const;
  // The log from the first entry equal to `start` on (empty when absent).
  std::vector<std::string> logFrom(const std::string& start) const;

  std::array<bool, 13> listPresentPorts() override;
  bool openPort(int number) override;
  void closePort() override;
  bool isOpen() const override { return open_; }
  void setDtr(bool on) override;
  void setRts(bool on) override;
  void drainInput() override;
  int readByte() override;
  void writeByte(std::uint8_t value) override;
  void sendBlock(const std::uint8_t* bytes, std::size_t count) override;
  void preciseWait(std::int64_t microseconds) override;
  void sleep(int milliseconds) override;
  int readDescriptor() const override { return -1; }
  bool deviceLost() const override { return lost_; }

 private:
  struct Arrival {
    std::int64_t at;
    std::uint8_t value;
  };
  void answerCommands();

  FakeClock& clock_;
  bool open_ = false;
  bool lost_ = false;
  std::deque<Arrival> input_;
  std::vector<std::uint8_t> pending_;  // bytes written since the last complete command
};

// A host that records what the user would see and lets the fake clock run to the deadline
// (or to the next byte) whenever events are pumped.
class FakeHost : public Host {
 public:
  FakeHost(FakeClock& clock, FakeSerialLine& line) : clock_(clock), line_(line) {}

  struct Message {
    std::string text;
    std::string caption;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> messages;
  std::vector<std::string> statuses;  // "2:Sending..."
  int repaints = 0;
  int pumps = 0;
  std::function<void()> onPump;  // runs as if an event were handled during the pump

  void showMessage(const std::string& text, const std::string& caption = {}) override {
    messages.push_back({text, caption});
  }
  bool confirm(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption});
    return true;
  }
  void setStatus(int panel, const std::string& text) override {
    statuses.push_back(std::to_string(panel) + ":" + text);
  }
  void repaintStatus() override { ++repaints; }
  void pumpEvents(SteadyClock::time_point deadline, int waitFd) override;

 private:
  FakeClock& clock_;
  FakeSerialLine& line_;
};

}  // namespace sorvan::module::testing
