/*
 * Creates a pseudo-terminal pair and keeps both ends open: non-blocking, close-on-exec and raw at
 * 115200 baud. On any failure in `open`, the destructor still closes whichever descriptors were
 * opened. `releaseStaleExclusion` tries a non-blocking `flock` on the slave to learn whether a
 * client still holds the port before clearing its exclusive mark.
 */
#include "PtyPair.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sorvan::dovosim {
namespace {

bool makeRaw(int fd) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  // CLOCAL ignores modem control lines and CREAD enables the receiver.
  tio.c_cflag |= CLOCAL | CREAD;
  cfsetispeed(&tio, B115200);
  cfsetospeed(&tio, B115200);
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

PtyPair::~PtyPair() {
  if (slave_ >= 0) close(slave_);
  if (master_ >= 0) close(master_);
}

bool PtyPair::open(std::string& error) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  const char* name = ptsname(master_);
  if (name == nullptr) {
    error = "cannot name the pseudo-terminal";
    return false;
  }
  slavePath_ = name;
  slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (slave_ < 0 || !makeRaw(slave_) || !makeRaw(master_)) {
    error = "cannot set up " + slavePath_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void PtyPair::releaseStaleExclusion() {
  int exclusive = 0;
  if (slave_ < 0 || ioctl(slave_, TIOCGEXCL, &exclusive) != 0 || exclusive == 0) return;
  if (flock(slave_, LOCK_EX | LOCK_NB) != 0) return;  // a client holds the port
  ioctl(slave_, TIOCNXCL);
  // The lock is dropped at once, so a client opening the port next can take it.
  flock(slave_, LOCK_UN);
}

}  // namespace sorvan::dovosim
