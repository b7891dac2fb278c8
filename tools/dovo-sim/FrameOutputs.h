#pragma once
// Where the simulated module reports the frame commands it accepts: the log (each command as
// one hex line), the trace (what it decoded from each: flags, timing, bits, parasites) and a
// directory of Value Change Dumps (frame-0001.vcd, ... in the order received). Each is optional.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace sorvan::dovosim {

struct SimOptions;

class FrameOutputs {
 public:
  FrameOutputs() = default;
  ~FrameOutputs();
  FrameOutputs(const FrameOutputs&) = delete;
  FrameOutputs& operator=(const FrameOutputs&) = delete;

  // Opens the files the options name (appending) and makes the dump directory; false with
  // `error` set when one cannot be.
  bool open(const SimOptions& options, std::string& error);
  void frameReceived(const std::vector<std::uint8_t>& command);

 private:
  void writeVcd(const std::string& text);

  std::FILE* log_ = nullptr;
  std::FILE* trace_ = nullptr;
  std::string vcdDir_;
  int framesReceived_ = 0;
};

}  // namespace sorvan::dovosim
