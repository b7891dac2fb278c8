#pragma once
// The world of a script run in sorvan-cli: messages on stderr (stdout carries the run's
// report), no status texts, and waits that also end when SIGINT comes, which asks the run to
// stop as the Stop button does.

#include "StderrSink.h"
#include "core/host/Host.h"
#include "core/host/RunFlags.h"

namespace sorvan::cli {

class ScriptRunHost : public Host {
 public:
  // Installs the signal pipe (SIGINT, SIGTERM, SIGHUP); a second signal ends the process.
  explicit ScriptRunHost(RunFlags& flags);

  void showMessage(const std::string& text, const std::string& caption = {}) override;
  bool confirm(const std::string& text, const std::string& caption) override;
  // The status bar's texts ("Sending...", "OK.") are not part of the report.
  void setStatus(int /*panel*/, const std::string& /*text*/) override {}
  void repaintStatus() override {}
  // Sleeps until `waitFd` has data, a signal comes or the deadline passes.
  void pumpEvents(SteadyClock::time_point deadline, int waitFd) override;

  // A cheap test: has a signal come that has not been turned into a stop yet?
  bool signalPending() const;
  // Turns a signal that came into a stop request.
  void takeSignals();

 private:
  StderrSink messages_;
  RunFlags& flags_;
  int signalFd_ = -1;
};

}  // namespace sorvan::cli
