#pragma once
// The real program for end-to-end tests of its remote control: a copy of the program file under
// a name of the test's own (so its block is the test's own), started offscreen in a private
// folder with its own configuration, home and runtime folders and its own completion event,
// so that nothing touches the user's files or another test's Sorvan.

#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "e2e/ModuleE2eSupport.h"

namespace sorvan::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SorvanProcess {
 public:
  // `programName`: the copy's file name ("" for one made up from the test process's id).
  explicit SorvanProcess(const std::string& programName = "") {
    static int serial = 0;
    const std::string stem =
        "sorvan-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    folder_ = fs::temp_directory_path() / stem;
    fs::remove_all(folder_);
    for (const char* sub : {"bin", "config", "home", "runtime", "state"}) {
      fs::create_directories(folder_ / sub);
    }
    fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    program_ = folder_ / "bin" / (programName.empty() ? "sv" + stem.substr(10) : programName);
    fs::copy_file(SORVAN_PROGRAM_PATH, program_);
    base_ = program_.stem().string();
    event_ = base_ + "EM";
  }
  ~SorvanProcess() {
    kill();
    ::shm_unlink(blockName().c_str());
    ::sem_unlink(("/" + event_).c_str());
    fs::remove_all(folder_);
  }
  SorvanProcess(const SorvanProcess&) = delete;
  SorvanProcess& operator=(const SorvanProcess&) = delete;

  // The names a controlling program uses for this copy.
  const std::string& baseName() const { return base_; }
  std::string blockName() const { return "/" + base_ + "SM"; }
  const std::string& eventName() const { return event_; }
  const fs::path& folder() const { return folder_; }
  const fs::path& program() const { return program_; }
  // Where "LastSorvan.cfg" would be written at a normal close.
  fs::path lastConfiguration() const { return folder_ / "config" / "sorvan" / "LastSorvan.cfg"; }
  fs::path besideProgram() const { return program_.parent_path() / "LastSorvan.cfg"; }

  // Starts the copy; `ports`: the SORVAN_PORTS map ("COM1=/dev/pts/5").
  void start(const std::string& ports = "COM1=/nonexistent/sorvan-e2e-port") {
    const int out = ::open("/dev/null", O_WRONLY);
    const int err = ::open(errPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    started_ = Clock::now();
    pid_ = detail::spawn(program_.string(), {},
                         {{"QT_QPA_PLATFORM", "offscreen"},
                          {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                          {"XDG_STATE_HOME", (folder_ / "state").string()},
                          {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
                          {"HOME", (folder_ / "home").string()},
                          {"SORVAN_PORTS", ports},
                          {"SORVAN_REMOTE_EVENT", event_}},
                         out, err);
    ::close(out);
    ::close(err);
  }
  Clock::time_point startedAt() const { return started_; }
  pid_t pid() const { return pid_; }

  // The exit code once the process has ended within `limit`; empty when it still runs.
  std::optional<int> waitForExit(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (pid_ > 0) {
      int status = 0;
      const pid_t done = ::waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        pid_ = -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(5ms);
    }
    return exitCode_;
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // What the program wrote on stderr so far.
  std::string errors() const {
    std::ifstream in(errPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

 private:
  std::string errPath() const { return (folder_ / "stderr.txt").string(); }

  fs::path folder_;
  fs::path program_;
  std::string base_;
  std::string event_;
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  Clock::time_point started_;
};

// The block as a controlling program sees it, byte by byte: for what a well-behaved client
// never does (a "Stop" written over a command still waiting).
class RawBlock {
 public:
  explicit RawBlock(const std::string& name) {
    fd_ = ::shm_open(name.c_str(), O_RDWR, 0);
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) return;
    size_ = static_cast<std::size_t>(status.st_size);
    void* view = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
    if (view != MAP_FAILED) view_ = static_cast<unsigned char*>(view);
  }
  ~RawBlock() {
    if (view_ != nullptr) ::munmap(view_, size_);
    if (fd_ >= 0) ::close(fd_);
  }
  RawBlock(const RawBlock&) = delete;
  RawBlock& operator=(const RawBlock&) = delete;

  bool ok() const { return view_ != nullptr; }
  // The text from offset 1, then the flag 1.
  void write(const std::string& command) {
    for (std::size_t i = 0; i < command.size(); ++i) byte(1 + i).store(command[i]);
    byte(1 + command.size()).store(0);
    byte(0).store(1, std::memory_order_release);
  }
  bool waiting() { return byte(0).load(std::memory_order_acquire) == 1; }
  // The reply once the flag is 0 within `limit`; empty when it stays 1.
  std::optional<std::string> reply(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (waiting()) {
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(200us);
    }
    std::string text;
    for (std::size_t i = 1; i < size_ && byte(i).load() != 0; ++i) text += byte(i).load();
    return text;
  }

 private:
  std::atomic_ref<char> byte(std::size_t i) {
    return std::atomic_ref<char>(reinterpret_cast<char*>(view_)[i]);
  }

  int fd_ = -1;
  unsigned char* view_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace sorvan::e2e
