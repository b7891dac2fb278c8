#pragma once
// Received bytes reach the program as soon as the hardware has them. A UART driver asked for
// low latency passes them on at once; a USB adapter with a latency timer (FTDI: 16 ms by
// default) holds them for that long, which delays every acknowledgement of the module.

#include <string>

namespace sorvan::platform {

// Asks the driver of an open terminal for low latency. A driver that refuses (a
// pseudo-terminal does) keeps its way: nothing depends on it.
void requestLowLatency(int fd);

// The latency timer file of a USB serial adapter under the device tree `sysRoot`, for the
// device named `deviceName` ("ttyUSB0"); empty when the device has none.
std::string latencyTimerPath(const std::string& sysRoot, const std::string& deviceName);

struct LatencyTimer {
  int before = -1;  // milliseconds read before lowering it, -1 when unreadable
  int after = -1;   // milliseconds read after the attempt
  // The timer still holds bytes for longer than a millisecond.
  bool tooSlow() const { return after > 1; }
};

// Reads the timer at `path` and writes 1 when it is longer, as far as this user may.
LatencyTimer lowerLatencyTimer(const std::string& path);

// The warning for an adapter whose timer stays at `milliseconds`: what it costs and the one
// command that lowers it for good (the device rule installed with the program).
std::string latencyTimerWarning(const std::string& deviceName, int milliseconds);

}  // namespace sorvan::platform
