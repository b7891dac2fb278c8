// The module session fed random replies: a fake serial line answers each command (version
// query, boot query, frame) with bytes from the input, and the input also decides what is
// done: connect, send, stop during the wait, disconnect, query a port. Nothing may hang or
// misbehave, a link opens only for an application of version 3.0 or later, and every wait
// ends within its limit on the fake clock.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "core/catalogue/FrameRecord.h"
#include "core/host/Host.h"
#include "core/module/FrameCommand.h"
#include "core/module/ModuleLink.h"
#include "core/module/ModuleSession.h"
#include "core/module/SerialLine.h"

namespace {

using sorvan::SteadyClock;

void require(bool condition) {
  if (!condition) std::abort();
}

struct FakeClock {
  std::int64_t us = 0;
  SteadyClock::time_point now() const {
    return SteadyClock::time_point{} + std::chrono::microseconds(us);
  }
};

class ReplyingLine : public sorvan::SerialLine {
 public:
  ReplyingLine(FuzzedDataProvider& data, FakeClock& clock) : data_(data), clock_(clock) {}

  std::vector<std::uint8_t> lastVersionReply;
  bool versionReplied = false;

  std::array<bool, 13> listPresentPorts() override { return {}; }
  bool openPort(int) override {
    if (open_ || !data_.ConsumeBool()) return false;
    open_ = true;
    input_.clear();
    written_.clear();
    return true;
  }
  void closePort() override { open_ = false; }
  bool isOpen() const override { return open_; }
  void setDtr(bool) override {}
  void setRts(bool) override {}
  void drainInput() override { input_.clear(); }
  int readByte() override {
    if (!open_ || input_.empty()) return -1;
    const int b = input_.front();
    input_.pop_front();
    return b;
  }
  void writeByte(std::uint8_t value) override {
    require(open_);
    written_.push_back(value);
    if (written_ == std::vector<std::uint8_t>{0x07, 0x00}) {
      lastVersionReply = reply();
      versionReplied = true;
      written_.clear();
    } else if (written_.size() == 7) {
      reply();  // the boot query
      written_.clear();
    }
  }
  void sendBlock(const std::uint8_t*, std::size_t count) override {
    require(open_ && count > 0);
    reply();
  }
  void preciseWait(std::int64_t microseconds) override {
    require(microseconds >= 0);
    clock_.us += microseconds;
  }
  void sleep(int milliseconds) override { clock_.us += milliseconds * 1000; }
  int readDescriptor() const override { return -1; }
  bool hasInput() const { return open_ && !input_.empty(); }

 private:
  // Up to five bytes of the input become the module's answer.
  std::vector<std::uint8_t> reply() {
    std::vector<std::uint8_t> bytes =
        data_.ConsumeBytes<std::uint8_t>(data_.ConsumeIntegralInRange(0, 5));
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    return bytes;
  }

  FuzzedDataProvider& data_;
  FakeClock& clock_;
  bool open_ = false;
  std::deque<std::uint8_t> input_;
  std::vector<std::uint8_t> written_;
};

class FakeHost : public sorvan::Host {
 public:
  FakeHost(FakeClock& clock, ReplyingLine& line, sorvan::RunFlags& flags, FuzzedDataProvider& data)
      : clock_(clock), line_(line), flags_(flags), data_(data) {}

  void showMessage(const std::string& text, const std::string&) override { require(!text.empty()); }
  bool confirm(const std::string&, const std::string&) override { return true; }
  void setStatus(int panel, const std::string& text) override {
    require((panel == 1 || panel == 2) && !text.empty());
  }
  void repaintStatus() override {}
  void pumpEvents(SteadyClock::time_point deadline, int) override {
    if (data_.ConsumeIntegralInRange(0, 31) == 0) flags_.stopRequested = true;
    if (line_.hasInput()) return;
    const auto target =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline.time_since_epoch()).count();
    // A pump that returns early still lets time pass, as a real one does.
    clock_.us = std::max(clock_.us + 1, static_cast<std::int64_t>(target));
  }

 private:
  FakeClock& clock_;
  ReplyingLine& line_;
  sorvan::RunFlags& flags_;
  FuzzedDataProvider& data_;
};

// An answer the firmware check may pass: version r1 * 256 + r2 of at least 3.0, a missing
// byte counting as -1, and never the marker of a module without its application.
bool acceptableVersion(const std::vector<std::uint8_t>& reply) {
  if (reply.size() < 2 || (reply[0] == 0xC0 && reply[1] == 0xDE)) return false;
  return reply[1] * 256 + (reply.size() > 2 ? reply[2] : -1) >= 0x300;
}

const std::string kRecords[] = {
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!",
    "T:Gate!1!N12(A2h)!2!b0000j0000G000900000000!3!160!4!0E0D281101030101010001200003020A20!5!",
    "T:Big!1!x!2!!3!0!4!0E07EB614A07A400000A010000004B!5!",
    "T:New!1!!2!!3!0!4!?!5!",
    "S:Loop!1!Send Door\xB6!2!",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  FakeClock clock;
  ReplyingLine line(data, clock);
  sorvan::RunFlags flags;
  FakeHost host(clock, line, flags, data);
  sorvan::module::ModuleLink link(line, host);
  sorvan::module::ModuleSession session(link, host, flags, [] { return 1; });
  session.setClock([&clock] { return clock.now(); });
  // Half the runs pass the link's waits through a waiter, as the window does, which may stop
  // a module query at any of them.
  if (data.ConsumeBool()) {
    link.setWaiter([&clock, &data](std::int64_t us) {
      clock.us += us;
      return data.ConsumeIntegralInRange(0, 63) != 0;
    });
  }
  for (int step = 0; step < 16 && data.remaining_bytes() > 0; ++step) {
    const std::int64_t before = clock.us;
    switch (data.ConsumeIntegralInRange(0, 4)) {
      case 0:
        if (link.linkOpen()) break;  // the menu offers Connect only while the link is closed
        line.versionReplied = false;
        session.connect();
        if (link.linkOpen())
          require(line.versionReplied && acceptableVersion(line.lastVersionReply));
        break;
      case 1: {
        const std::string& record = data.PickValueInArray(kRecords);
        const int length = data.ConsumeIntegralInRange(-10, 700);
        const int settle = data.ConsumeIntegralInRange(-10, 700);
        const sorvan::module::OutgoingFrame frame{
            sorvan::catalogue::readFrameRecord(record).command, length, settle};
        const int result = session.sendFrame(frame);
        require(result == 0 || result == 1);
        require(!flags.sending);
        // Connection and disconnection waits plus at most 13.5 s of acknowledgement wait.
        require(clock.us - before <= 16000000);
        break;
      }
      case 2:
        session.disconnect();
        require(!link.linkOpen() && !line.isOpen());
        break;
      default: {
        const std::string result = link.queryModule(1 + data.ConsumeIntegralInRange(0, 11));
        require(!result.empty() && std::string("01678").find(result[0]) != std::string::npos);
        if (!link.linkOpen()) require(!line.isOpen());
        require(clock.us - before <= 6000000);
        break;
      }
    }
    require(link.linkOpen() == line.isOpen());
    require(!link.busy() && !flags.connecting);
  }
  return 0;
}
