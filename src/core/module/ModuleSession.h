#pragma once
// The program's side of the module link: connect, disconnect and the frame
// transmission, shared by the program, its scripts, its remote channel and sorvan-cli.

#include <functional>
#include <string>
#include <utility>

#include "core/host/Host.h"
#include "core/host/RunFlags.h"
#include "core/module/FrameCommand.h"
#include "core/module/ModuleLink.h"

namespace sorvan::module {

class ModuleSession {
 public:
  // The number 1..12 of the chosen port, 0 when none is chosen.
  using PortSource = std::function<int()>;
  // Told true after a connection that passed the firmware check ("&Connection" menu reads
  // "Deconnection", "Hardware settings..." disabled) and false after every Disconnect.
  using LinkListener = std::function<void(bool open)>;
  using Clock = std::function<SteadyClock::time_point()>;

  ModuleSession(ModuleLink& link, Host& host, RunFlags& flags, PortSource selectedPort);

  void setLinkListener(LinkListener listener) { listener_ = std::move(listener); }
  // The clock of the acknowledgement time limit; tests replace it.
  void setClock(Clock clock) { clock_ = std::move(clock); }

  ModuleLink& link() { return link_; }

  // Opens the link on the chosen port and requires firmware 3.0 or later.
  void connect();
  void disconnect();

  // Connects when needed, transmits the frame's command and waits for the module's
  // acknowledgement, letting host events run and showing the seconds left. The module gets T
  // whole seconds (from the frame's timing inputs), and the wait ends T + 0.5 s after the
  // command left, on the steady clock, or at once when the port's device goes away. Returns
  // 0 when acknowledged ("OK.") or stopped ("Stopped"), 1 on any failure (reported; a frame
  // without command bytes is refused with "Bad syntax" once connected).
  int sendFrame(const OutgoingFrame& frame);

 private:
  enum class AckWait { Acknowledged, Stopped, TimedOut, PortLost };
  AckWait waitForAcknowledgement(int timeLimitSeconds);
  void showTimeLeft(SteadyClock::time_point limit, int& shown);
  int endStopped();
  int endFailed(const std::string& message);
  void notifyLink(bool open);

  ModuleLink& link_;
  Host& host_;
  RunFlags& flags_;
  PortSource selectedPort_;
  LinkListener listener_;
  Clock clock_;
};

}  // namespace sorvan::module
