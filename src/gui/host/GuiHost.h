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
  void repaintStatus() override;
  void pumpEvents(SteadyClock::time_point deadline, int waitFd) override;

 private:
  StatusBar& statusBar_;
};

// Runs pending events, then, if none was pending, sleeps until one arrives, `waitFd` (when
// >= 0) becomes readable or `deadline` passes. Never spins.
void pumpEventsUntil(SteadyClock::time_point deadline, int waitFd);

}  // namespace sorvan::gui
