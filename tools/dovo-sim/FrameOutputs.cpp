/*
 * Writes each frame command the module accepts to up to three optional outputs named in the
 * options. `open` must run first: it opens the log and trace for appending and makes the dump
 * directory, and any output not asked for stays null or empty, so it is skipped later.
 * `frameReceived` counts the command and logs its hex. It decodes the command only when a trace or
 * dumps are wanted. Dump names come from that running count, so an unreadable frame, which gets no
 * dump, leaves a gap in the numbering.
 */
#include "FrameOutputs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "ModuleModel.h"
#include "SimOptions.h"
#include "core/signal/CommandReading.h"
#include "core/signal/TraceLine.h"
#include "core/signal/VcdWriter.h"

namespace sorvan::dovosim {
namespace {

bool openAppending(const std::string& path, std::FILE*& file, std::string& error) {
  // An empty path means the output was not asked for: success, with the file left null, which
  // `writeLine` then treats as "write nothing".
  if (path.empty()) return true;
  file = std::fopen(path.c_str(), "a");
  if (file == nullptr) error = "cannot open " + path + ": " + std::strerror(errno);
  return file != nullptr;
}

void writeLine(std::FILE* file, const std::string& line) {
  if (file == nullptr) return;
  std::fprintf(file, "%s\n", line.c_str());
  // Flushing each line lets a reader following the file see it at once.
  std::fflush(file);
}

std::string dumpName(int serial) {
  std::string digits = std::to_string(serial);
  // Pads to at least four digits: serial 7 gives frame-0007.vcd, while 12345 stays
  // frame-12345.vcd.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "frame-" + digits + ".vcd";
}

}  // namespace

FrameOutputs::~FrameOutputs() {
  for (std::FILE* file : {log_, trace_}) {
    if (file != nullptr) std::fclose(file);
  }
}

bool FrameOutputs::open(const SimOptions& options, std::string& error) {
  if (!openAppending(options.logPath, log_, error)) return false;
  if (!openAppending(options.tracePath, trace_, error)) return false;
  vcdDir_ = options.vcdDir;
  // An existing directory (EEXIST) is accepted, so a second run writes into the same one.
  if (!vcdDir_.empty() && mkdir(vcdDir_.c_str(), 0777) != 0 && errno != EEXIST) {
    error = "cannot make the directory " + vcdDir_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void FrameOutputs::frameReceived(const std::vector<std::uint8_t>& command) {
  ++framesReceived_;
  writeLine(log_, toHex(command.data(), command.size()));
  // Decoding serves only the trace and the dumps; with neither asked for, the hex line is all this
  // does.
  if (trace_ == nullptr && vcdDir_.empty()) return;
  const signal::CommandReading reading = signal::readCommand(command);
  if (!reading.frame) {
    // An unreadable command gets this trace line but no dump.
    writeLine(trace_, "unreadable: " + reading.error);
    return;
  }
  writeLine(trace_, signal::traceLineOf(*reading.frame));
  if (!vcdDir_.empty()) {
    // The dump's title carries the same count as its file name, so each file names its own frame.
    writeVcd(signal::vcdOf(signal::keySignal(*reading.frame),
                           "frame " + std::to_string(framesReceived_)));
  }
}

void FrameOutputs::writeVcd(const std::string& text) {
  const std::string path = vcdDir_ + "/" + dumpName(framesReceived_);
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    // A dump that cannot be written is reported on stderr and the simulation carries on with the
    // next frame.
    std::fprintf(stderr, "dovo-sim: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return;
  }
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace sorvan::dovosim
