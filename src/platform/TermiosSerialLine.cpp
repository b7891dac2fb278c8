#include "platform/TermiosSerialLine.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/PortErrorText.h"
#include "platform/LowLatency.h"
#include "platform/PreciseClock.h"

namespace sorvan::platform {
namespace {

// Write time-outs of the line: 10 ms per byte plus 50 ms for the whole write.
constexpr int kWriteMsPerByte = 10;
constexpr int kWriteMsConstant = 50;

bool configureRaw(int fd) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS | CSIZE);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  // With O_NONBLOCK an empty input then fails with EAGAIN, so that a read of 0 bytes means
  // only one thing: the device hung up. (VMIN 0 would return 0 for "nothing yet".)
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  if (cfsetispeed(&tio, B115200) != 0 || cfsetospeed(&tio, B115200) != 0) return false;
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// A second opener must fail, root included and whichever name (link or target) it uses: the
// advisory lock sits on the device itself. TIOCEXCL keeps out programs that do not lock.
bool lockDevice(int fd) {
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr ? home : "";
}

}  // namespace

TermiosSerialLine::TermiosSerialLine()
    : TermiosSerialLine([this] { return loadPortMap(roots_); }) {}

TermiosSerialLine::TermiosSerialLine(std::function<PortMap()> mapSource)
    : mapSource_(std::move(mapSource)) {}

TermiosSerialLine::~TermiosSerialLine() {
  closePort();
}

std::array<bool, 13> TermiosSerialLine::listPresentPorts() {
  return mapSource_().presentPorts();
}

std::string TermiosSerialLine::devicePath(int number) const {
  return mapSource_().devicePath(number);
}

bool TermiosSerialLine::openPort(int number) {
  const PortMap map = mapSource_();
  const std::string path = map.devicePath(number);
  if (path.empty()) {
    closePort();
    openFailure_ = unmappedPortText(number, map, portsFilePath(), homeFolder());
    return false;
  }
  return openDevice(path, number);
}

bool TermiosSerialLine::openDevice(const std::string& path, int number) {
  closePort();
  openFailure_.clear();
  char* resolvedText = realpath(path.c_str(), nullptr);
  if (resolvedText == nullptr) {
    openFailure_ = openFailureText(number, path, errno);
    return false;
  }
  const std::string resolved = resolvedText;
  std::free(resolvedText);
  const int fd = openConfigured(resolved, number, path);
  if (fd < 0) return false;
  fd_ = fd;
  lost_ = false;
  number_ = number;
  path_ = path;
  tuneLatency(fd, resolved);
  // Opening raises DTR and RTS; the module expects them off until the caller says otherwise.
  setModemLine(TIOCM_DTR, false);
  setModemLine(TIOCM_RTS, false);
  tcflush(fd_, TCIFLUSH);
  return true;
}

int TermiosSerialLine::openConfigured(const std::string& resolved, int number,
                                      const std::string& path) {
  const int fd = open(resolved.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A port another program marked exclusive refuses with EBUSY.
    openFailure_ =
        errno == EBUSY ? portInUseText(number, path) : openFailureText(number, path, errno);
    return -1;
  }
  if (!isatty(fd)) {
    openFailure_ = notSerialPortText(number, path);
    close(fd);
    return -1;
  }
  if (!lockDevice(fd)) {
    openFailure_ = portInUseText(number, path);
    close(fd);  // the exclusive mark, if any, is the holder's: leave it
    return -1;
  }
  ioctl(fd, TIOCEXCL);
  if (!configureRaw(fd)) {
    openFailure_ = openFailureText(number, path, errno);
    ioctl(fd, TIOCNXCL);
    close(fd);
    return -1;
  }
  return fd;
}

void TermiosSerialLine::tuneLatency(int fd, const std::string& devicePath) {
  requestLowLatency(fd);
  const std::string name = devicePath.substr(devicePath.rfind('/') + 1);
  const std::string timerPath = latencyTimerPath(roots_.sys, name);
  if (timerPath.empty()) return;
  const LatencyTimer timer = lowerLatencyTimer(timerPath);
  if (!timer.tooSlow() || !warnedDevices_.insert(name).second) return;
  const std::string warning = latencyTimerWarning(name, timer.after);
  if (notice_) {
    notice_(warning);
  } else {
    std::fprintf(stderr, "%s\n", warning.c_str());
  }
}

void TermiosSerialLine::closePort() {
  if (fd_ < 0) return;
  // The exclusive mark outlives this descriptor while another holds the device open (the
  // simulator does), so lift it before leaving.
  ioctl(fd_, TIOCNXCL);
  // Whatever a timed-out write left queued is dropped, so that close() cannot linger on it.
  tcflush(fd_, TCOFLUSH);
  close(fd_);
  fd_ = -1;
  lost_ = false;
}

void TermiosSerialLine::setModemLine(int line, bool on) {
  if (fd_ < 0) return;
  ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line);  // fails on a pty; nothing relies on it
}

void TermiosSerialLine::setDtr(bool on) {
  setModemLine(TIOCM_DTR, on);
}

void TermiosSerialLine::setRts(bool on) {
  setModemLine(TIOCM_RTS, on);
}

void TermiosSerialLine::noteReadFailure(long result, int error) {
  // End of file or an I/O error (EIO, ENXIO) on a terminal means its other side has gone;
  // a driver that only says "nothing yet" is asked whether the line hung up.
  if (result == 0 || (error != EAGAIN && error != EWOULDBLOCK && error != EINTR) || hungUp()) {
    lost_ = true;
  }
}

bool TermiosSerialLine::hungUp() const {
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

std::string TermiosSerialLine::lostDevice() const {
  return fd_ >= 0 && lost_ ? lostPortText(number_, path_) : std::string();
}

void TermiosSerialLine::drainInput() {
  if (fd_ < 0) return;
  std::uint8_t scratch[256];
  for (;;) {
    const ssize_t got = read(fd_, scratch, sizeof scratch);
    if (got > 0) continue;
    noteReadFailure(got, errno);
    return;
  }
}

int TermiosSerialLine::readByte() {
  if (fd_ < 0) return -1;
  std::uint8_t byte = 0;
  const ssize_t got = read(fd_, &byte, 1);
  if (got == 1) return byte;
  noteReadFailure(got, errno);
  return -1;
}

void TermiosSerialLine::writeAll(const std::uint8_t* bytes, std::size_t count) {
  if (fd_ < 0 || lost_) return;
  const long budget = kWriteMsConstant + kWriteMsPerByte * static_cast<long>(count);
  const auto deadline = MonotonicClock::now() + std::chrono::milliseconds(budget);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t wrote = write(fd_, bytes + done, count - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
      continue;
    }
    if (wrote < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      lost_ = true;  // the device has gone; the missing answer tells the caller
      return;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - MonotonicClock::now())
            .count();
    if (left <= 0) return;  // write time-out: the rest is dropped, as the line would
    pollfd p{fd_, POLLOUT, 0};
    poll(&p, 1, static_cast<int>(left));
  }
  tcdrain(fd_);
}

void TermiosSerialLine::writeByte(std::uint8_t value) {
  writeAll(&value, 1);
}

void TermiosSerialLine::sendBlock(const std::uint8_t* bytes, std::size_t count) {
  writeAll(bytes, count);
}

void TermiosSerialLine::preciseWait(std::int64_t microseconds) {
  platform::preciseWait(microseconds);
}

void TermiosSerialLine::sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int TermiosSerialLine::readDescriptor() const {
  return lost_ ? -1 : fd_;
}

}  // namespace sorvan::platform
