#pragma once
// The program's single serial port, with the operations the module protocol is written
// against. The Linux implementation is termios-based; tests use scripted doubles.

#include <array>
#include <cstddef>
#include <cstdint>

namespace sorvan {

class SerialLine {
 public:
  virtual ~SerialLine() = default;

  // Marks which of COM1..COM12 exist; index 0 is unused.
  virtual std::array<bool, 13> listPresentPorts() = 0;
  // Opens COM`number` exclusively at 115200 8N1, no flow control, DTR and RTS off, reads that
  // never wait. False when the port cannot be opened. No port may be open already.
  virtual bool openPort(int number) = 0;
  virtual void closePort() = 0;
  virtual bool isOpen() const = 0;
  virtual void setDtr(bool on) = 0;
  virtual void setRts(bool on) = 0;
  // Reads and discards whatever waits in the input.
  virtual void drainInput() = 0;
  // The next received byte 0..255, or -1 when none waits or no port is open. Never waits.
  virtual int readByte() = 0;
  // Writes one byte and returns once it has left.
  virtual void writeByte(std::uint8_t value) = 0;
  // Writes a block in one go and returns once its last byte has left the transmitter.
  virtual void sendBlock(const std::uint8_t* bytes, std::size_t count) = 0;
  // Waits the given number of microseconds precisely; processes no events.
  virtual void preciseWait(std::int64_t microseconds) = 0;
  // A plain sleep of about `milliseconds`, for the module query's polling.
  virtual void sleep(int milliseconds) = 0;
  // A descriptor that becomes readable when input arrives, or -1 (closed port, test double).
  virtual int readDescriptor() const = 0;
  // True once the open port's device has gone (adapter unplugged): nothing will answer.
  virtual bool deviceLost() const { return false; }
};

}  // namespace sorvan
