#pragma once
// The world of a long operation in sorvan-cli: messages on stderr, status texts on stdout, and
// waits that sleep in poll() until the serial line has data or the deadline comes.

#include "StderrSink.h"
#include "core/host/Host.h"

namespace sorvan::cli {

class CliHost : public Host {
 public:
  void showMessage(const std::string& text, const std::string& caption = {}) override;
  bool confirm(const std::string& text, const std::string& caption) override;
  // Prints the text on stdout at once, one line per status.
  void setStatus(int panel, const std::string& text) override;
  void repaintStatus() override {}
  void pumpEvents(SteadyClock::time_point deadline, int waitFd) override;

 private:
  StderrSink messages_;
};

}  // namespace sorvan::cli
