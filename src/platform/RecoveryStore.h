#pragma once
// The crash recovery file: the working catalogue and chosen port, written in the configuration
// file format a second or so after each change, by a thread of its own so that neither the
// event loop nor a transmission waits for the disk. Every orderly end removes it; finding it at
// start means the last run ended by a crash, a kill or a power cut.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/catalogue/RecoveryNames.h"

namespace sorvan::platform {

class RecoveryStore {
 public:
  // `folder` ends with '/'; it is created, private to the user, on the first write.
  explicit RecoveryStore(std::string folder,
                         std::chrono::milliseconds delay = std::chrono::milliseconds(1000));
  ~RecoveryStore();
  RecoveryStore(const RecoveryStore&) = delete;
  RecoveryStore& operator=(const RecoveryStore&) = delete;

  const std::string& path() const { return path_; }

  // Asks for the state to be written `delay` after the last call; returns at once.
  void schedule(int port, std::vector<std::string> records);
  // Waits until what was scheduled is on disk (tests, benchmarks).
  void flush();
  // An orderly end: nothing more is written and the file goes.
  void discard();

  struct Found {
    std::string bytes;
    catalogue::LocalTime modified;  // when the run that left it last wrote it
  };
  // The file a previous run left, if any.
  std::optional<Found> find() const;
  // Renames the file to a dated copy beside it and removes all but the newest copies.
  bool keepAside(const catalogue::LocalTime& when);

 private:
  struct State {
    int port = 0;
    std::vector<std::string> records;
  };
  void run();
  void write(const State& state);

  std::string folder_;
  std::string path_;
  std::chrono::milliseconds delay_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<State> pending_;
  std::chrono::steady_clock::time_point due_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace sorvan::platform
