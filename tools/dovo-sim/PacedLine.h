#pragma once
// The serial line between Sorvan and the simulated module, paced like a real one at 115200
// baud: a byte written by Sorvan reaches the module only when its ten bit times have passed on
// the wire, one after the other, and the module's answers reach Sorvan the same way.

#include <csignal>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "FrameOutputs.h"
#include "ModuleModel.h"

namespace sorvan::dovosim {

class PacedLine {
 public:
  // `everySecond` (may be empty) runs about once a second.
  PacedLine(int masterFd, ModuleModel& model, FrameOutputs& frameOutputs,
            std::function<void()> everySecond);
  // Serves the line until `stop` becomes non-zero. SIGINT, SIGTERM and SIGHUP must be blocked
  // by the caller: they are let through only while waiting.
  void run(const volatile std::sig_atomic_t& stop);

 private:
  struct TimedByte {
    std::int64_t at;  // monotonic nanoseconds when the byte has crossed the wire
    std::uint8_t value;
  };

  void readIncoming(std::int64_t now);
  void giveUpIfQuiet(std::int64_t now);
  void handle(const ModelOutput& out, std::int64_t arrival);
  void startDueReplies(std::int64_t now);
  void sendCrossed(std::int64_t now);
  std::int64_t nextWake() const;
  void waitUntil(std::int64_t wake, const volatile std::sig_atomic_t& stop);

  int master_;
  ModuleModel& model_;
  FrameOutputs& frameOutputs_;
  std::function<void()> everySecond_;
  std::int64_t nextHousekeeping_ = 0;
  std::multimap<std::int64_t, std::vector<std::uint8_t>> dueReplies_;
  std::deque<TimedByte> outgoing_;
  std::int64_t incomingFree_ = 0;  // when the wire towards the module is free again
  std::int64_t outgoingFree_ = 0;  // when the wire towards Sorvan is free again
  std::int64_t lastArrival_ = 0;
  bool outputBlocked_ = false;
};

}  // namespace sorvan::dovosim
