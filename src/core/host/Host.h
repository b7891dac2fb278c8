#pragma once
// What a long operation (connection, transmission, script run, module search) needs from the
// world around it. The program, the command-line tool and the tests each implement it.

#include <chrono>
#include <string>

#include "core/host/MessageSink.h"

namespace sorvan {

using SteadyClock = std::chrono::steady_clock;

class Host : public MessageSink {
 public:
  // Writes a text panel of the status bar (1 or 2) and shows it at once.
  virtual void setStatus(int panel, const std::string& text) = 0;
  // Repaints the status bar, so that panel 0 follows the chosen port and the link lamp.
  virtual void repaintStatus() = 0;
  // A passing progress text for panel 1 or 2 (the time left of a wait), shown in place of
  // the panel's text. Hosts that log their statuses rather than show them leave it out.
  virtual void showProgress(int /*panel*/, const std::string& /*text*/) {}
  // Lets pending events run. Returns when something was handled, when `waitFd` (if >= 0)
  // has data to read, or when `deadline` has passed, whichever comes first.
  virtual void pumpEvents(SteadyClock::time_point deadline, int waitFd) = 0;
};

}  // namespace sorvan
