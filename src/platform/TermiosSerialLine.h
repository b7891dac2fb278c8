#pragma once
// The serial line on Linux: a termios device opened exclusively, raw 115200 8N1 without flow
// control, reads that never wait, writes that return once the bytes have left.
// A pseudo-terminal works as a port too: it has no modem lines, and the DTR/RTS calls that
// then fail are ignored, as their results are everywhere else.
// Opening asks for low latency, and lowers a USB adapter's latency timer (or warns, once per
// device, when this user may not).

#include <functional>
#include <set>
#include <string>

#include "core/module/SerialLine.h"
#include "platform/PortMap.h"
#include "platform/SystemRoots.h"

namespace sorvan::platform {

class TermiosSerialLine : public SerialLine {
 public:
  // Ports are found through loadPortMap(), read afresh at each listing and opening.
  TermiosSerialLine();
  // Ports are found through `mapSource` (tests, fixed wiring).
  explicit TermiosSerialLine(std::function<PortMap()> mapSource);
  ~TermiosSerialLine() override;
  TermiosSerialLine(const TermiosSerialLine&) = delete;
  TermiosSerialLine& operator=(const TermiosSerialLine&) = delete;

  std::array<bool, 13> listPresentPorts() override;
  bool openPort(int number) override;
  // Where notices go (the latency warning); stderr until set.
  using NoticeSink = std::function<void(const std::string& text)>;
  void setNoticeSink(NoticeSink sink) { notice_ = std::move(sink); }
  // The device tree the latency timer is looked for in (tests use a made-up one).
  void setSystemRoots(SystemRoots roots) { roots_ = std::move(roots); }

  // Opens a device by path, with the same settings and exclusion as OpenPort; `number` is
  // the COM port it stands for in messages.
  bool openDevice(const std::string& path, int number = 0);
  void closePort() override;
  bool isOpen() const override { return fd_ >= 0; }
  void setDtr(bool on) override;
  void setRts(bool on) override;
  void drainInput() override;
  int readByte() override;
  void writeByte(std::uint8_t value) override;
  void sendBlock(const std::uint8_t* bytes, std::size_t count) override;
  void preciseWait(std::int64_t microseconds) override;
  void sleep(int milliseconds) override;
  // -1 when closed, and once the device has gone (so that a waiter stops waking up for it).
  int readDescriptor() const override;
  // The port, its device and the system's reason, or where to map an unmapped port.
  std::string openFailure() const override { return openFailure_; }
  // "COM1 (/dev/ttyUSB0) disappeared" once the open device has gone.
  std::string lostDevice() const override;

  // The device path of COMn in the current map.
  std::string devicePath(int number) const;
  // True once the open device has gone away (unplugged adapter, simulator ended).
  bool deviceLost() const { return lost_; }

 private:
  void setModemLine(int line, bool on);
  void writeAll(const std::uint8_t* bytes, std::size_t count);
  void noteReadFailure(long result, int error);
  bool hungUp() const;
  // Opens and sets up `resolved`; the descriptor, or -1 with openFailure_ told.
  int openConfigured(const std::string& resolved, int number, const std::string& path);
  void tuneLatency(int fd, const std::string& devicePath);

  std::function<PortMap()> mapSource_;
  int fd_ = -1;
  bool lost_ = false;
  int number_ = 0;    // the COM port open now, for messages
  std::string path_;  // its device as mapped
  std::string openFailure_;
  SystemRoots roots_ = systemRoots();
  NoticeSink notice_;
  std::set<std::string> warnedDevices_;
};

}  // namespace sorvan::platform
