#include "core/module/ModuleSession.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/host/FlagScope.h"
#include "core/module/FrameCommand.h"

namespace sorvan::module {

namespace {

using namespace std::chrono_literals;

// The module gets T whole seconds; a calendar clock read in whole seconds would end the
// wait anywhere between T and T + 1 s, so the steady clock ends it in the middle of that.
constexpr auto kDeadlineMargin = 500ms;
// Longest single event pump, so that a host which does not wake on the descriptor still
// sees the line, the stop flag and the seconds left often.
constexpr auto kPumpSlice = 50ms;
constexpr std::int64_t kStopPulseUs = 10000;
constexpr int kAcknowledgement = 0xF1;
constexpr const char* kNoResponse = "No response from module";

// Whole seconds from `now` to `limit`, rounded up, never below 0.
int secondsLeft(SteadyClock::time_point now, SteadyClock::time_point limit) {
  if (now >= limit) return 0;
  return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(limit - now).count());
}

}  // namespace

ModuleSession::ModuleSession(ModuleLink& link, Host& host, RunFlags& flags, PortSource selectedPort)
    : link_(link), host_(host), flags_(flags), selectedPort_(std::move(selectedPort)), clock_([] {
        return SteadyClock::now();
      }) {}

// The link's waits may let events run: the flag keeps the connection menu and the remote
// channel's commands out of them.
void ModuleSession::connect() {
  const host::FlagScope connecting(flags_.connecting);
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
  const host::FlagScope connecting(flags_.connecting);
  link_.disconnectModule();
  notifyLink(false);
  host_.repaintStatus();
}

int ModuleSession::sendFrame(const OutgoingFrame& frame) {
  // An earlier stop is forgotten; one that comes during the connection's waits (a remote
  // "Stop") ends this transmission.
  flags_.stopRequested = false;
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
  switch (waitForAcknowledgement(timeLimit)) {
    case AckWait::Acknowledged:
      host_.setStatus(2, "OK.");
      host_.repaintStatus();
      flags_.sending = false;
      return 0;
    case AckWait::Stopped:
      return endStopped();
    case AckWait::PortLost:
      return endFailed(std::string(kNoResponse) + "\n" + line.lostDevice());
    case AckWait::TimedOut:
      break;
  }
  return endFailed(kNoResponse);
}

// The module never acknowledged: the panel says so rather than "OK.". The result stays 0, so
// a script or the remote channel goes on as after any stop.
int ModuleSession::endStopped() {
  host_.setStatus(2, "Stopped");
  host_.repaintStatus();
  SerialLine& line = link_.line();
  line.setDtr(false);
  line.preciseWait(kStopPulseUs);
  line.setDtr(true);
  flags_.sending = false;
  return 0;
}

int ModuleSession::endFailed(const std::string& message) {
  host_.setStatus(2, "Error");
  host_.repaintStatus();
  host_.showMessage(message);
  disconnect();
  flags_.sending = false;
  return 1;
}

ModuleSession::AckWait ModuleSession::waitForAcknowledgement(int timeLimitSeconds) {
  SerialLine& line = link_.line();
  const auto limit = clock_() + std::chrono::seconds(timeLimitSeconds);
  const auto deadline = limit + kDeadlineMargin;
  int shown = -1;
  for (;;) {
    showTimeLeft(limit, shown);
    host_.pumpEvents(std::min(deadline, clock_() + kPumpSlice), line.readDescriptor());
    if (flags_.stopRequested) return AckWait::Stopped;
    // Whatever else arrives is read and dropped.
    for (int b = line.readByte(); b >= 0; b = line.readByte()) {
      if (b == kAcknowledgement) return AckWait::Acknowledged;
    }
    // An unplugged adapter is told at once rather than at the end of the time limit.
    if (!line.lostDevice().empty()) return AckWait::PortLost;
    if (clock_() >= deadline) return AckWait::TimedOut;
  }
}

// "Sending... 8 s", counting down to the module's time limit; shown only when it changes.
void ModuleSession::showTimeLeft(SteadyClock::time_point limit, int& shown) {
  const int left = secondsLeft(clock_(), limit);
  if (left == shown) return;
  shown = left;
  host_.showProgress(2, "Sending... " + std::to_string(left) + " s");
}

void ModuleSession::notifyLink(bool open) {
  if (listener_) listener_(open);
}

}  // namespace sorvan::module
