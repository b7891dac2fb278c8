/*
 * Tests TermiosSerialLine against a pseudo-terminal whose master side the test holds. It covers
 * opening a mapped COM port raw at 115200, 8 data bits, no parity, one stop bit and no flow
 * control, and listing present ports. It also covers ordered writes, non-blocking reads, draining
 * input, exclusive opening, failure texts, and what happens after the device vanishes. The line
 * gets its port map from a callback, which here maps only COM3 to the pty's slave path.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/TermiosSerialLine.h"

namespace sorvan::platform {
namespace {

// A pseudo-terminal standing in for a serial device: the test holds the master side.
class PtyDevice {
 public:
  // The master is non-blocking so received() can read until nothing is left; if any step fails,
  // path_ stays empty and SetUp fails the test.
  PtyDevice() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    path_ = ptsname(master_);
    termios tio{};
    tcgetattr(master_, &tio);
    // Raw mode lets bytes cross the pair unchanged; a cooked terminal could translate line ends or
    // echo input back.
    cfmakeraw(&tio);
    tcsetattr(master_, TCSANOW, &tio);
  }
  ~PtyDevice() { vanish(); }
  const std::string& path() const { return path_; }

  void send(const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // Everything the line has written so far (waits briefly for the first byte).
  std::vector<std::uint8_t> received() {
    std::vector<std::uint8_t> out;
    pollfd p{master_, POLLIN, 0};
    // Waits up to one second for the first byte, then reads until the non-blocking read returns
    // nothing more.
    if (poll(&p, 1, 1000) <= 0) return out;
    std::uint8_t buffer[512];
    ssize_t got;
    while ((got = read(master_, buffer, sizeof buffer)) > 0)
      out.insert(out.end(), buffer, buffer + got);
    return out;
  }
  // The device goes away, as a simulator that ends or an adapter pulled out.
  void vanish() {
    // Once the master is closed, the line's descriptor on the slave side starts failing, which is
    // how the tests simulate a lost device.
    if (master_ >= 0) close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string path_;
};

// An environment-sourced map, so unmapped-port messages name SORVAN_PORTS.
PortMap mapWith(int number, const std::string& path) {
  PortMap map;
  map.source = PortMapSource::Environment;
  map.origin = "SORVAN_PORTS";
  map.paths[number] = path;
  return map;
}

class SerialLine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(device.path().empty()); }
  PtyDevice device;
  // Declared after device, so the pty exists before the line; the callback captures this and reads
  // the pty path whenever the line asks for the map.
  TermiosSerialLine line{[this] { return mapWith(3, device.path()); }};
};

TEST_F(SerialLine, OpensAMappedPortRawAt115200WithoutFlowControl) {
  EXPECT_FALSE(line.openPort(4));  // not mapped
  EXPECT_FALSE(line.isOpen());
  ASSERT_TRUE(line.openPort(3));
  EXPECT_TRUE(line.isOpen());
  termios tio{};
  ASSERT_EQ(tcgetattr(line.readDescriptor(), &tio), 0);
  EXPECT_EQ(cfgetispeed(&tio), B115200);
  EXPECT_EQ(cfgetospeed(&tio), B115200);
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  // No parity, one stop bit, and no hardware flow control.
  EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  // No software flow control, no CR-to-NL translation, and no stripping of the eighth bit.
  EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
  EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
  // A pty has no modem lines: switching them must not disturb the port.
  line.setDtr(true);
  line.setRts(true);
  line.setDtr(false);
  EXPECT_TRUE(line.isOpen());
  line.closePort();
  EXPECT_FALSE(line.isOpen());
  // A closed line reports -1 as its descriptor, so a waiter cannot poll a stale one.
  EXPECT_EQ(line.readDescriptor(), -1);
}

TEST_F(SerialLine, ListsOnlyMappedPortsWhoseDeviceExists) {
  TermiosSerialLine two{[this] {
    PortMap map = mapWith(3, device.path());
    map.paths[5] = "/dev/no-such-serial-device";
    return map;
  }};
  const auto present = two.listPresentPorts();
  // COM5 is mapped, but its path does not exist, so only COM3 counts as present.
  for (int n = 0; n <= 12; ++n) EXPECT_EQ(present[n], n == 3) << "COM" << n;
  EXPECT_EQ(two.devicePath(5), "/dev/no-such-serial-device");
  // devicePath still reports the mapped path even though the device is absent and cannot be
  // opened.
  EXPECT_FALSE(two.openPort(5));
}

TEST_F(SerialLine, BytesWrittenArriveInOrder) {
  ASSERT_TRUE(line.openPort(3));
  line.writeByte(0x07);
  line.writeByte(0x00);
  // The block includes 0x00, 0x0A and 0xFF, which a cooked terminal could alter or drop.
  const std::vector<std::uint8_t> block = {0x0E, 0x02, 0x01, 0x01, 0x00, 0x0A, 0x20, 0xFF};
  line.sendBlock(block.data(), block.size());
  std::vector<std::uint8_t> expected = {0x07, 0x00};
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(device.received(), expected);
}

TEST_F(SerialLine, ReadByteGivesWhatCameAndMinusOneAtOnceWhenNothingWaits) {
  EXPECT_EQ(line.readByte(), -1);  // closed
  ASSERT_TRUE(line.openPort(3));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(line.readByte(), -1);
  // An empty line returns -1 within 50 ms; readByte must never block.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  device.send({0xF8, 0x03, 0x00});
  pollfd p{line.readDescriptor(), POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 1000), 1);  // the descriptor wakes a waiter
  EXPECT_EQ(line.readByte(), 0xF8);
  EXPECT_EQ(line.readByte(), 0x03);
  EXPECT_EQ(line.readByte(), 0x00);  // a zero byte is a byte, not "nothing"
  EXPECT_EQ(line.readByte(), -1);
  EXPECT_FALSE(line.deviceLost());
}

TEST_F(SerialLine, DrainInputDiscardsEverythingWaiting) {
  line.drainInput();  // closed: nothing happens
  ASSERT_TRUE(line.openPort(3));
  device.send(std::vector<std::uint8_t>(600, 0x55));
  pollfd p{line.readDescriptor(), POLLIN, 0};
  ASSERT_EQ(poll(&p, 1, 1000), 1);
  line.drainInput();
  // After draining, nothing is left, even though 600 bytes were waiting.
  EXPECT_EQ(line.readByte(), -1);
  device.send({0xF1});
  ASSERT_EQ(poll(&p, 1, 1000), 1);
  // Draining discards only what was waiting; bytes that arrive later are read normally.
  EXPECT_EQ(line.readByte(), 0xF1);
}

TEST_F(SerialLine, ASecondOpenerFailsByEitherNameUntilTheFirstCloses) {
  ASSERT_TRUE(line.openPort(3));
  const std::string link = "/tmp/sorvan-serial-test-link-" + std::to_string(getpid());
  unlink(link.c_str());
  ASSERT_EQ(symlink(device.path().c_str(), link.c_str()), 0);
  TermiosSerialLine other{[] { return PortMap{}; }};
  // Refused by the device path and by a symlink to it alike, since the exclusive mark is on the
  // device, not on a name.
  EXPECT_FALSE(other.openDevice(device.path()));
  EXPECT_FALSE(other.openDevice(link));
  EXPECT_FALSE(other.isOpen());
  int exclusive = 0;  // a refused opener leaves the holder's exclusive mark alone
  ASSERT_EQ(ioctl(line.readDescriptor(), TIOCGEXCL, &exclusive), 0);
  // TIOCGEXCL reads 1 while the first holder keeps its exclusive mode.
  EXPECT_EQ(exclusive, 1);
  line.closePort();
  EXPECT_TRUE(other.openDevice(link));
  // Once the other opener holds the device, the original line is refused in turn.
  EXPECT_FALSE(line.openPort(3));  // now the other way round
  other.closePort();
  EXPECT_TRUE(line.openPort(3));
  unlink(link.c_str());
}

TEST_F(SerialLine, RefusesWhatIsNoTerminal) {
  char file[] = "/tmp/sorvan-not-a-tty-XXXXXX";
  const int fd = mkstemp(file);
  ASSERT_GE(fd, 0);
  close(fd);
  // A regular file is refused with a "not a serial port" text, and a missing path gets the
  // system's error string; the second argument is the port number used in the text.
  EXPECT_FALSE(line.openDevice(file, 4));
  EXPECT_EQ(line.openFailure(), "COM4 (" + std::string(file) + ") is not a serial port");
  EXPECT_FALSE(line.openDevice("/nonexistent/ttyUSB0", 4));
  EXPECT_EQ(line.openFailure(), "COM4 (/nonexistent/ttyUSB0): No such file or directory");
  // An empty path fails without a port number, and the line stays closed.
  EXPECT_FALSE(line.openDevice(""));
  EXPECT_FALSE(line.isOpen());
  unlink(file);
}

TEST_F(SerialLine, WhyAPortDidNotOpen) {
  EXPECT_FALSE(line.openPort(5));  // only COM3 is mapped
  // An unmapped port says where the map was taken from, here the environment variable.
  EXPECT_EQ(line.openFailure(), "COM5 is mapped to no device: see SORVAN_PORTS");
  ASSERT_TRUE(line.openPort(3));
  // A successful open clears the last failure text.
  EXPECT_EQ(line.openFailure(), "");
  TermiosSerialLine other{[this] { return mapWith(3, device.path()); }};
  EXPECT_FALSE(other.openPort(3));
  // A second line opening the same mapped device gets the in-use text, not a system error string.
  EXPECT_EQ(other.openFailure(), "COM3 (" + device.path() + ") is in use by another program");
}

TEST_F(SerialLine, AVanishedDeviceNeitherHangsNorCrashes) {
  ASSERT_TRUE(line.openPort(3));
  device.vanish();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(line.lostDevice(), "");  // not noticed before the line is looked at
  // Reading the dead descriptor fails; the line marks the device lost and closes its descriptor.
  EXPECT_EQ(line.readByte(), -1);
  EXPECT_TRUE(line.deviceLost());
  EXPECT_EQ(line.lostDevice(), "COM3 (" + device.path() + ") disappeared");
  EXPECT_EQ(line.readDescriptor(), -1);  // a waiter no longer wakes on the dead descriptor
  line.drainInput();
  line.writeByte(0x07);
  const std::vector<std::uint8_t> block(90, 0xAA);
  line.sendBlock(block.data(), block.size());
  line.setDtr(false);
  EXPECT_EQ(line.readByte(), -1);
  // Every call after the loss returns at once: the one-second bound shows that none of them blocks
  // on the dead device.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  line.closePort();
  EXPECT_FALSE(line.isOpen());
  // Closing the line clears the lost-device text as well, so a later open starts fresh.
  EXPECT_EQ(line.lostDevice(), "");
}

}  // namespace
}  // namespace sorvan::platform
