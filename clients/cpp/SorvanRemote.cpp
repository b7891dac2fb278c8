#include "SorvanRemote.h"

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace sorvan::client {

namespace {

using Clock = std::chrono::steady_clock;

// Replies that come at once (inside Sorvan's burst) are caught by spinning; longer waits sleep
// in short steps. The spin is kept short: on a busy machine a client that spins for long takes
// the processor Sorvan needs to answer (a 2 ms spin made idle round trips 4 ms there).
constexpr auto kSpinTime = std::chrono::microseconds(100);
constexpr auto kSleepStep = std::chrono::microseconds(50);
// After a withdrawal Sorvan may still be copying the old command: the next one waits this long
// so that the copy does not take half of each.
constexpr auto kQuietAfterWithdrawal = std::chrono::milliseconds(5);

[[noreturn]] void fail(const std::string& what) {
  throw RemoteError(what + ": " + std::strerror(errno));
}

std::atomic_ref<unsigned char> at(unsigned char* view, std::size_t offset) {
  return std::atomic_ref<unsigned char>(view[offset]);
}

bool signalsCompletion(std::string_view command) {
  const std::string_view word = command.substr(0, command.find('>'));
  return word == "SendF" || word == "SendP" || word == "Execute";
}

// Refuses an object another user could have prepared or could write.
void checkOwnership(const struct stat& status, const std::string& name) {
  if (status.st_uid != ::geteuid()) throw RemoteError(name + " belongs to another user");
}

timespec monotonicDeadline(std::chrono::milliseconds timeout) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const auto total = std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec) +
                     std::max(timeout, std::chrono::milliseconds(0));
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(total);
  return {static_cast<time_t>(seconds.count()),
          static_cast<long>(std::chrono::nanoseconds(total - seconds).count())};
}

}  // namespace

SorvanRemote::SorvanRemote(const std::string& programBaseName, const std::string& eventName)
    : blockName_("/" + programBaseName + "SM"), eventName_("/" + eventName) {
  openBlock();
  try {
    mapBlock();
    openEvent();
  } catch (...) {
    if (view_ != nullptr) ::munmap(view_, size_);
    ::close(fd_);
    throw;
  }
}

SorvanRemote::~SorvanRemote() {
  if (event_ != nullptr) ::sem_close(event_);
  ::munmap(view_, size_);
  ::close(fd_);
}

// Uses the block a live Sorvan holds (it keeps a shared lock on it); anything else is stale.
void SorvanRemote::openBlock() {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (createBlock()) return;
    fd_ = ::shm_open(blockName_.c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd_ < 0) {
      if (errno == ENOENT) continue;  // removed meanwhile
      fail("cannot open " + blockName_);
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0) fail("cannot read " + blockName_);
    checkOwnership(status, blockName_);
    if (servedBySorvan()) return;
    ::shm_unlink(blockName_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
  throw RemoteError("cannot create " + blockName_ + ": it keeps coming back");
}

// False when a block of the name exists already.
bool SorvanRemote::createBlock() {
  fd_ = ::shm_open(blockName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    if (errno == EEXIST) return false;
    fail("cannot create " + blockName_);
  }
  // The mode exactly, whatever the umask; ftruncate fills the block with zeros.
  if (::fchmod(fd_, 0600) != 0 || ::ftruncate(fd_, kBlockSize) != 0) {
    ::shm_unlink(blockName_.c_str());
    fail("cannot set up " + blockName_);
  }
  created_ = true;
  return true;
}

void SorvanRemote::mapBlock() {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) fail("cannot read " + blockName_);
  if (status.st_size < 2) throw RemoteError(blockName_ + " is too small");
  size_ = static_cast<std::size_t>(status.st_size);
  void* view = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (view == MAP_FAILED) fail("cannot map " + blockName_);
  view_ = static_cast<unsigned char*>(view);
}

void SorvanRemote::openEvent() {
  event_ = ::sem_open(eventName_.c_str(), O_CREAT, 0600, 0);
  if (event_ == SEM_FAILED) {
    event_ = nullptr;
    fail("cannot open " + eventName_);
  }
  // Named semaphores live in /dev/shm as "sem." + the name without its '/'.
  const std::string path = "/dev/shm/sem." + eventName_.substr(1);
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    checkOwnership(status, eventName_);
    // Exactly 0600: the umask may have taken the owner's write access that Sorvan needs.
    if ((status.st_mode & 07777) != 0600) ::chmod(path.c_str(), 0600);
  }
}

bool SorvanRemote::servedBySorvan() const {
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    ::flock(fd_, LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

std::optional<std::string> SorvanRemote::request(std::string_view command,
                                                 std::chrono::milliseconds timeout) {
  if (command.size() > kMaxCommandLength || command.size() + 2 > size_ ||
      command.find('\0') != std::string_view::npos) {
    throw std::invalid_argument("command too long for the block, or with a zero byte");
  }
  if (signalsCompletion(command)) drainCompletions();
  std::this_thread::sleep_until(withdrawnAt_ + kQuietAfterWithdrawal);
  writeCommand(command);
  if (waitForFlagZero(Clock::now() + timeout)) return readReply();
  // Withdraw the command, unless the reply came at this very moment.
  unsigned char waiting = 1;
  if (at(view_, 0).compare_exchange_strong(waiting, 0, std::memory_order_acq_rel)) {
    withdrawnAt_ = Clock::now();
    return std::nullopt;
  }
  return readReply();
}

// The text first, then the flag with release order: Sorvan reads the text only after the flag.
void SorvanRemote::writeCommand(std::string_view command) {
  for (std::size_t i = 0; i < command.size(); ++i) {
    at(view_, 1 + i).store(static_cast<unsigned char>(command[i]), std::memory_order_relaxed);
  }
  at(view_, 1 + command.size()).store(0, std::memory_order_relaxed);
  at(view_, 0).store(1, std::memory_order_release);
}

bool SorvanRemote::waitForFlagZero(Clock::time_point deadline) {
  const auto spinUntil = Clock::now() + kSpinTime;
  while (at(view_, 0).load(std::memory_order_acquire) != 0) {
    const auto now = Clock::now();
    if (now > deadline) return false;
    if (now < spinUntil) {
      ::sched_yield();
    } else {
      std::this_thread::sleep_for(kSleepStep);
    }
  }
  return true;
}

std::string SorvanRemote::readReply() {
  std::string reply;
  for (std::size_t i = 1; i < size_; ++i) {
    const unsigned char c = at(view_, i).load(std::memory_order_relaxed);
    if (c == 0) break;
    reply.push_back(static_cast<char>(c));
  }
  return reply;
}

bool SorvanRemote::waitForCompletion(std::chrono::milliseconds timeout) {
  const timespec deadline = monotonicDeadline(timeout);
  while (::sem_clockwait(event_, CLOCK_MONOTONIC, &deadline) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void SorvanRemote::drainCompletions() {
  while (::sem_trywait(event_) == 0) {
  }
}

void SorvanRemote::unlinkNames() {
  ::shm_unlink(blockName_.c_str());
  ::sem_unlink(eventName_.c_str());
}

}  // namespace sorvan::client
