#pragma once
// Processes for end-to-end tests of the module link: a dovo-sim on a pseudo-terminal, and
// sorvan-cli runs whose output lines are time-stamped as they arrive.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sorvan::e2e {

using Clock = std::chrono::steady_clock;

inline double secondsBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// A unique scratch path for this test process.
inline std::string scratchPath(const std::string& stem) {
  static int serial = 0;
  return "/tmp/sorvan-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++serial) + "-" +
         stem;
}

namespace detail {

inline pid_t spawn(const std::string& program, const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& env, int outFd,
                   int errFd) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  dup2(outFd, 1);
  dup2(errFd, 2);
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

}  // namespace detail

// dovo-sim with the given options, logging frame commands to its own log file.
class DovoSim {
 public:
  explicit DovoSim(std::vector<std::string> options = {}) : logPath_(scratchPath("sim.log")) {
    options.push_back("--log");
    options.push_back(logPath_);
    int out[2];
    if (pipe(out) != 0) return;
    const int devNull = open("/dev/null", O_WRONLY);
    pid_ = detail::spawn(DOVO_SIM_PATH, options, {}, out[1], devNull);
    close(out[1]);
    close(devNull);
    // The first line is the device to open.
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') device_ += c;
    outFd_ = out[0];
  }
  ~DovoSim() { stop(); }
  DovoSim(const DovoSim&) = delete;
  DovoSim& operator=(const DovoSim&) = delete;

  const std::string& device() const { return device_; }
  // One line per frame command received, upper-case hexadecimal.
  std::vector<std::string> loggedFrames() const {
    std::vector<std::string> lines;
    std::ifstream in(logPath_);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (outFd_ >= 0) close(outFd_);
    outFd_ = -1;
    unlink(logPath_.c_str());
  }

 private:
  std::string logPath_;
  std::string device_;
  pid_t pid_ = -1;
  int outFd_ = -1;
};

struct CliRun {
  int exitCode = -1;
  std::vector<std::string> outLines;
  std::vector<Clock::time_point> outTimes;  // when each stdout line arrived
  std::string err;
  Clock::time_point started;
  Clock::time_point ended;
  double cpuSeconds = 0;  // user and system time of the sorvan-cli process

  std::string out() const {
    std::string all;
    for (const auto& l : outLines) all += l + "\n";
    return all;
  }
  double seconds() const { return secondsBetween(started, ended); }
};

// Runs sorvan-cli to its end. `onLine` sees every stdout line as it arrives; `onLineOf` too,
// with the process id (to signal it).
inline CliRun runCli(const std::vector<std::string>& args,
                     const std::vector<std::pair<std::string, std::string>>& env = {},
                     const std::function<void(const std::string&)>& onLine = {},
                     const std::function<void(const std::string&, pid_t)>& onLineOf = {}) {
  CliRun run;
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return run;
  run.started = Clock::now();
  const pid_t pid = detail::spawn(SORVAN_CLI_PATH, args, env, out[1], err[1]);
  close(out[1]);
  close(err[1]);
  std::string partial;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, 30000) <= 0) break;  // a hang fails the test instead of blocking it
    for (auto& fd : fds) {
      if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      const ssize_t n = read(fd.fd, buf, sizeof buf);
      if (n <= 0) {
        close(fd.fd);
        fd.fd = -1;
        --open;
        continue;
      }
      if (&fd == &fds[1]) {
        run.err.append(buf, static_cast<std::size_t>(n));
        continue;
      }
      const auto now = Clock::now();
      for (ssize_t i = 0; i < n; ++i) {
        if (buf[i] != '\n') {
          partial += buf[i];
          continue;
        }
        run.outLines.push_back(partial);
        run.outTimes.push_back(now);
        if (onLine) onLine(partial);
        if (onLineOf) onLineOf(partial, pid);
        partial.clear();
      }
    }
  }
  for (auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  int status = 0;
  if (open > 0) kill(pid, SIGKILL);
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.ended = Clock::now();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace sorvan::e2e
