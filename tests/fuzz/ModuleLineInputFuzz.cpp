// Bytes as they reach the simulated module from a serial line: its model must take any stream,
// and every frame command it accepts must read back as a frame whose time on air is the one it
// answers after, so the simulator's header reading and the keyed signal's agree.
#include <cstdint>
#include <cstdlib>

#include "FrameHeader.h"
#include "ModuleModel.h"
#include "core/signal/CommandReading.h"

namespace {

void checkFrame(const std::vector<std::uint8_t>& command) {
  const sorvan::signal::CommandReading reading = sorvan::signal::readCommand(command);
  if (!reading.frame) std::abort();
  sorvan::dovosim::FrameHeader header;
  if (!sorvan::dovosim::readFrameHeader(command.data(), header).empty()) std::abort();
  const std::int64_t micros = (reading.frame->totalNs() + 999) / 1000;
  if (reading.frame->bitCount() != header.bitCount() || micros != header.timeOnAirMicros()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sorvan::dovosim::SimOptions options;
  sorvan::dovosim::ModuleModel model(options);
  sorvan::dovosim::ModelOutput out;
  for (std::size_t i = 0; i < size; ++i) model.receive(data[i], out);
  model.lineIdle(out);
  for (const auto& frame : out.frames) checkFrame(frame);
  return 0;
}
