// dovo-sim: a simulated Dovo module on a pseudo-terminal. Prints the port's path as its first
// line, answers the module protocol on it with the timings of a real line, and runs until
// SIGINT or SIGTERM.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "FrameOutputs.h"
#include "ModuleModel.h"
#include "PacedLine.h"
#include "PtyPair.h"
#include "SimOptions.h"
#include "common/ToolRunner.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void onStopSignal(int signal) {
  stopSignal = signal;
}

// The stop signals are held back except while the line waits, so none is missed between a
// check and the wait.
void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigset_t held;
  sigemptyset(&held);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    sigaction(s, &action, nullptr);
    sigaddset(&held, s);
  }
  sigprocmask(SIG_BLOCK, &held, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

// Replaces a stale link left by an earlier run, never anything else.
bool makeLink(const std::string& link, const std::string& target) {
  struct stat st {};
  if (lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(link.c_str());
  if (symlink(target.c_str(), link.c_str()) == 0) return true;
  std::fprintf(stderr, "dovo-sim: cannot make the link %s: %s\n", link.c_str(),
               std::strerror(errno));
  return false;
}

void removeLink(const std::string& link, const std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t n = readlink(link.c_str(), buffer, sizeof buffer - 1);
  if (n < 0) return;
  buffer[n] = '\0';
  if (target == buffer) unlink(link.c_str());  // only our own link
}

int serve(const sorvan::dovosim::SimOptions& options, sorvan::dovosim::FrameOutputs& outputs) {
  sorvan::dovosim::PtyPair pty;
  std::string error;
  if (!pty.open(error)) {
    std::fprintf(stderr, "dovo-sim: %s\n", error.c_str());
    return 1;
  }
  if (!options.linkPath.empty() && !makeLink(options.linkPath, pty.slavePath())) return 1;
  std::printf("%s\n", pty.slavePath().c_str());
  std::fflush(stdout);

  sorvan::dovosim::ModuleModel model(options);
  sorvan::dovosim::PacedLine line(pty.master(), model, outputs,
                                  [&pty] { pty.releaseStaleExclusion(); });
  line.run(stopSignal);

  if (!options.linkPath.empty()) removeLink(options.linkPath, pty.slavePath());
  return 0;
}

// Opens the frame outputs, then serves until a stop signal.
int simulate(const sorvan::dovosim::SimOptions& options) {
  sorvan::dovosim::FrameOutputs outputs;
  std::string error;
  if (!outputs.open(options, error)) {
    std::fprintf(stderr, "dovo-sim: %s\n", error.c_str());
    return 1;
  }
  catchStopSignals();
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);  // the line is paced to tens of microseconds
  return serve(options, outputs);
}

}  // namespace

int main(int argc, char** argv) {
  sorvan::tools::ToolCommand program(
      "dovo-sim",
      "A simulated Dovo module on a pseudo-terminal. Prints the port's path as its first line, "
      "then answers on it at the pace of a 115200 baud line until SIGINT or SIGTERM.",
      "dovo-sim [--boot B] [--firmware M.m | --no-app] [--silent] [--no-ack] [--instant]\n"
      "         [--link PATH] [--log FILE] [--trace FILE] [--vcd DIR]",
      "dovo-sim --firmware 2.9 --link /tmp/dovo --log frames.txt --trace keyed.txt");
  program.addVersionFlag();
  sorvan::dovosim::SimOptions options;
  sorvan::dovosim::addSimOptions(program, options);
  program.onParsed({}, [&options] { return simulate(options); });
  return sorvan::tools::runTool(program, argc, argv);
}
