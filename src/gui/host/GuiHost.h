#pragma once
// The program's side of a long operation: messages through the window sink, the main window's
// status bar, and event pumping that sleeps until an event, serial input or the deadline.

#include "core/host/Host.h"

namespace sorvan::gui {

class StatusBar;

class GuiHost : public Host {
 public:
  explicit GuiHost(StatusBar& statusBar) : statusBar_(statusBar) {}

  void showMessage(const std::string& text, const std::string& caption = {}) override;
  bool confirm(const std::string& text, const std::string& caption) override;
  void setStatus(int panel, const std::string& text) override;
  void showProgress(int panel, const std::string& text) override;
  void repaintStatus() override;
  void pumpEvents(SteadyClock::time_point deadline, int waitFd) override;

 private:
  StatusBar& statusBar_;
};

// Runs pending events, then, if none was pending, sleeps until one arrives, `waitFd` (when
// >= 0) becomes readable or `deadline` passes. Never spins. Without `userInput`, the user's
// clicks and keys wait for a later turn of the event loop (paints and timers still run).
void pumpEventsUntil(SteadyClock::time_point deadline, int waitFd, bool userInput = true);

}  // namespace sorvan::gui
