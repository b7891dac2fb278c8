#pragma once
// SorvanRemote: drive a running Sorvan from another program, on Linux.
//
// Sorvan is remote-controlled through two named objects that the controlling program creates
// before it starts Sorvan (Sorvan looks for them once, at start, and never creates them):
//   - a POSIX shared memory block "/<base>SM", where <base> is the name of Sorvan's program file
//     without folder and extension ("sorvan" for /usr/bin/sorvan): byte 0 is a flag, 1 while a
//     command waits; the command text follows from byte 1 with a zero byte, and Sorvan writes
//     its reply to the same place before it sets the flag back to 0;
//   - a POSIX named semaphore "/SorvanEM", posted each time a frame transmission or a script
//     run has ended.
// Texts are Windows-1252 bytes. The commands and their replies:
//   Close, Hide, Show, Stop                 "OK" ("Close" then ends Sorvan, exit code 1)
//   LoadConfiguration>PATH                  "OK", "(File not found)"
//   Com>N (N = 1..6)                        "OK", "(Error port)"
//   SendF>NAME, Execute>NAME                "OK" once started, "(Frame not found)"
//   SendP>CONTENT,BIT,SETTLE,ASK|FSK        "OK" once started, "(Syntax error)",
//                                           "(VALUE not in list)", "(Error Modulation)", "(Error)"
//   Ask                                     "Sent", "Executed" or "(nothing)": the outcome of the
//                                           last transmission or run, answered once
//   anything else                           "ERROR"
//
// A session:
//   sorvan::client::SorvanRemote remote("sorvan");   // creates the block and the event
//   // ... start /usr/bin/sorvan now, unless remote.servedBySorvan() ...
//   remote.request("LoadConfiguration>/home/me/bench.cfg", 5s);   // "OK"
//   remote.request("SendF>Door", 5s);                             // "OK": started
//   remote.waitForCompletion(10s);                                // the frame has been sent
//   remote.request("Ask", 5s);                                    // "Sent"
//
// One command at a time: write the next only after the reply has come. The exception is "Stop",
// which may be sent while a transmission or a script started by an earlier command runs.
// A SorvanRemote is used from one thread.

#include <semaphore.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sorvan::client {

// The block or the event cannot be set up: another user's, or a system error.
class RemoteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SorvanRemote {
 public:
  static constexpr std::size_t kBlockSize = 4096;
  // The longest command Sorvan takes whole.
  static constexpr std::size_t kMaxCommandLength = 1027;

  // Opens the block of the Sorvan named `programBaseName` and the completion event, creating
  // what is missing: the block zero-filled, 4096 bytes, mode 0600; the event at 0, mode 0600.
  // A block left behind that no live Sorvan holds is removed and made afresh. The event is
  // shared by every Sorvan whatever its name, so it is kept; stale posts are drained before
  // each command that signals completion. Throws RemoteError when an object belongs to another
  // user or cannot be made.
  explicit SorvanRemote(const std::string& programBaseName = "sorvan",
                        const std::string& eventName = "SorvanEM");
  ~SorvanRemote();
  SorvanRemote(const SorvanRemote&) = delete;
  SorvanRemote& operator=(const SorvanRemote&) = delete;

  // "/<base>SM" and "/SorvanEM".
  const std::string& blockName() const { return blockName_; }
  const std::string& eventName() const { return eventName_; }
  // True when this object created the block: Sorvan must be started after it to see it.
  bool createdBlock() const { return created_; }
  // True while a running Sorvan serves the block.
  bool servedBySorvan() const;

  // Writes `command` and waits up to `timeout` for its reply. Before "SendF", "SendP" and
  // "Execute", completions signalled earlier are drained, so waitForCompletion() then waits
  // for this command's. Empty when no reply came in time: the command is then withdrawn (a
  // Sorvan started later will not run it). Throws std::invalid_argument for a command longer
  // than kMaxCommandLength, longer than the block holds, or with a zero byte.
  std::optional<std::string> request(std::string_view command, std::chrono::milliseconds timeout);

  // Waits up to `timeout` for the end of a transmission or a script run; false when none came.
  bool waitForCompletion(std::chrono::milliseconds timeout);
  // Forgets completions signalled so far.
  void drainCompletions();

  // Removes the names of the block and the event (a running Sorvan keeps its mapping). For
  // cleaning up after tests; a controlling program normally leaves them for the next run.
  void unlinkNames();

 private:
  void openBlock();
  bool createBlock();
  void mapBlock();
  void openEvent();
  void writeCommand(std::string_view command);
  bool waitForFlagZero(std::chrono::steady_clock::time_point deadline);
  std::string readReply();

  std::string blockName_;
  std::string eventName_;
  int fd_ = -1;
  unsigned char* view_ = nullptr;
  std::size_t size_ = 0;
  sem_t* event_ = nullptr;
  bool created_ = false;
  std::chrono::steady_clock::time_point withdrawnAt_{};
};

}  // namespace sorvan::client
