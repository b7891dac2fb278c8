#include "core/module/ModuleSession.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/module/FrameCommand.h"

namespace sorvan::module {

namespace {

using namespace std::chrono_literals;

// The module gets T whole seconds; a calendar clock read in whole seconds would end the
// wait anywhere between T and T + 1 s, so the steady clock ends it in the middle of that.
constexpr auto kDeadlineMargin = 500ms;
// Longest single event pump, so that a host which does not wake on the descriptor still
// sees the line and the stop flag often.
constexpr auto kPumpSlice = 50ms;
constexpr std::int64_t kStopPulseUs = 10000;
constexpr int kAcknowledgement = 0xF1;

}  // namespace

ModuleSession::ModuleSession(ModuleLink& link, Host& host, RunFlags& flags, PortSource selectedPort)
    : link_(link), host_(host), flags_(flags), selectedPort_(std::move(selectedPort)), clock_([] {
        return SteadyClock::now();
      }) {}

void ModuleSession::connect() {
  link_.connectModule(selectedPort_ ? selectedPort_() : 0);
  if (link_.linkOpen()) {
    if (!link_.checkFirmware(3, 0)) {
      disconnect();
      return;
    }
    notifyLink(true);
  }
  host_.repaintStatus();
}

void ModuleSession::disconnect() {
  link_.disconnectModule();
  notifyLink(false);
  host_.repaintStatus();
}

int ModuleSession::sendFrame(const OutgoingFrame& frame) {
  if (!link_.linkOpen()) {
    connect();
    if (!link_.linkOpen()) return 1;
  }
  const auto& command = frame.command;
  if (!command) {
    host_.showMessage("Bad syntax");
    return 1;
  }
  flags_.sending = true;
  SerialLine& line = link_.line();
  line.drainInput();
  line.sendBlock(command->data(), command->size());
  host_.setStatus(2, "Sending...");
  host_.repaintStatus();
  const int timeLimit =
      acknowledgementTimeLimit(*command, frame.bitStringLength, frame.settleIndex);
  flags_.stopRequested = false;
  const AckWait outcome = waitForAcknowledgement(timeLimit);
  if (outcome != AckWait::TimedOut) {
    host_.setStatus(2, "OK.");
    host_.repaintStatus();
    if (flags_.stopRequested) {
      line.setDtr(false);
      line.preciseWait(kStopPulseUs);
      line.setDtr(true);
    }
    flags_.sending = false;
    return 0;
  }
  host_.setStatus(2, "Error");
  host_.repaintStatus();
  host_.showMessage("No response from module");
  disconnect();
  flags_.sending = false;
  return 1;
}

ModuleSession::AckWait ModuleSession::waitForAcknowledgement(int timeLimitSeconds) {
  SerialLine& line = link_.line();
  const auto deadline = clock_() + std::chrono::seconds(timeLimitSeconds) + kDeadlineMargin;
  for (;;) {
    host_.pumpEvents(std::min(deadline, clock_() + kPumpSlice), line.readDescriptor());
    if (flags_.stopRequested) return AckWait::Stopped;
    // Whatever else arrives is read and dropped.
    for (int b = line.readByte(); b >= 0; b = line.readByte()) {
      if (b == kAcknowledgement) return AckWait::Acknowledged;
    }
    // An unplugged adapter will not answer: waiting out the time limit would only delay it.
    if (line.deviceLost() || clock_() >= deadline) return AckWait::TimedOut;
  }
}

void ModuleSession::notifyLink(bool open) {
  if (listener_) listener_(open);
}

}  // namespace sorvan::module
