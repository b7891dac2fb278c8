/*
 * Debounces writes of the working state onto a worker thread. schedule stores the latest state and
 * moves the deadline, and run waits until the deadline passes unmoved before writing outside the
 * lock. flush and discard wait on the same condition variable, using writing_ to tell when a write
 * is still under way. find and keepAside deal with the file a previous run left.
 */
#include "platform/RecoveryStore.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <utility>

#include "core/catalogue/ConfigFile.h"
#include "platform/ConfigLocation.h"
#include "platform/FileStore.h"

namespace sorvan::platform {

namespace {

// Turns a file time into local calendar fields, with years made absolute and months counted from
// 1.
catalogue::LocalTime localTime(std::time_t seconds) {
  std::tm t{};
  ::localtime_r(&seconds, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// Lists every entry of the folder, "." and ".." included; a folder that cannot be opened gives an
// empty list.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return names;
}

}  // namespace

// worker_ is the last member, so every field the thread reads is initialised before the thread
// starts.
RecoveryStore::RecoveryStore(std::string folder, std::chrono::milliseconds delay)
    : folder_(std::move(folder)),
      path_(folder_ + catalogue::kRecoveryFileName),
      delay_(delay),
      worker_([this] { run(); }) {}

RecoveryStore::~RecoveryStore() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the worker cannot miss it between its check and its wait; a state
    // still waiting for its deadline is then not written.
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void RecoveryStore::schedule(int port, std::vector<std::string> records) {
  {
    std::lock_guard lock(mutex_);
    // A newer state replaces one not yet written, and each call pushes the deadline to delay_ from
    // now.
    pending_ = State{port, std::move(records)};
    due_ = std::chrono::steady_clock::now() + delay_;
  }
  changed_.notify_all();
}

void RecoveryStore::flush() {
  std::unique_lock lock(mutex_);
  due_ = std::chrono::steady_clock::now();
  changed_.notify_all();
  // Returns at once when nothing is pending and no write is in progress.
  changed_.wait(lock, [this] { return !pending_ && !writing_; });
}

void RecoveryStore::discard() {
  std::unique_lock lock(mutex_);
  pending_.reset();
  // The file is removed only after any write in progress ends, so that write cannot bring it back.
  changed_.wait(lock, [this] { return !writing_; });
  ::unlink(path_.c_str());
}

void RecoveryStore::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || pending_; });
    if (stopping_) return;
    if (std::chrono::steady_clock::now() < due_) {
      changed_.wait_until(lock, due_);
      continue;  // a later change moved the deadline, or the write was discarded
    }
    // The state is taken under the lock and written without it, so schedule never waits for the
    // disk.
    State state = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    write(state);
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

void RecoveryStore::write(const State& state) {
  createConfigurationFolder(folder_);
  const std::string bytes = catalogue::buildConfigFile({}, state.port, state.records);
  std::string error;
  saveFileAtomically(path_, bytes, error);  // best effort: LastSorvan.cfg remains the record
}

std::optional<RecoveryStore::Found> RecoveryStore::find() const {
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  catalogue::FileRead read = readWholeFile(path_);
  if (read.status != catalogue::FileRead::Status::Ok) return std::nullopt;
  return Found{std::move(read.bytes), localTime(info.st_mtime)};
}

bool RecoveryStore::keepAside(const catalogue::LocalTime& when) {
  const std::string copy = folder_ + catalogue::recoveryCopyName(when);
  // When there is no file to rename, nothing is pruned and false is returned.
  if (::rename(path_.c_str(), copy.c_str()) != 0) return false;
  for (const std::string& old : catalogue::recoveryCopiesToRemove(namesIn(folder_))) {
    ::unlink((folder_ + old).c_str());
  }
  return true;
}

}  // namespace sorvan::platform
