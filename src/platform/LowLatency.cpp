/*
 * Tunes how soon received serial bytes reach the program. One call sets the driver's low-latency
 * flag on an open terminal. The others find a USB adapter's latency timer file under the device
 * tree, try to lower it to 1 ms and word the warning for one that stays higher. Callers use them
 * in order: latencyTimerPath, lowerLatencyTimer, then latencyTimerWarning when the result is
 * tooSlow.
 */
#include "platform/LowLatency.h"

#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <fstream>

namespace sorvan::platform {
namespace {

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int readMilliseconds(const std::string& path) {
  std::ifstream in(path);
  int value = -1;
  if (!(in >> value) || value < 0) return -1;
  return value;
}

}  // namespace

void requestLowLatency(int fd) {
  serial_struct info{};
  if (::ioctl(fd, TIOCGSERIAL, &info) != 0) return;
  // Already set: the second ioctl is skipped, since it would change nothing.
  if ((info.flags & ASYNC_LOW_LATENCY) != 0) return;
  info.flags |= ASYNC_LOW_LATENCY;
  ::ioctl(fd, TIOCSSERIAL, &info);
}

std::string latencyTimerPath(const std::string& sysRoot, const std::string& deviceName) {
  // A name with a slash could reach outside the tree, so only bare names such as ttyUSB0 are
  // looked up.
  if (deviceName.empty() || deviceName.find('/') != std::string::npos) return {};
  for (const std::string& path :
       {sysRoot + "/class/tty/" + deviceName + "/device/latency_timer",
        sysRoot + "/bus/usb-serial/devices/" + deviceName + "/latency_timer"}) {
    if (exists(path)) return path;
  }
  return {};
}

LatencyTimer lowerLatencyTimer(const std::string& path) {
  LatencyTimer timer;
  timer.before = readMilliseconds(path);
  timer.after = timer.before;
  // Unreadable (-1) or already 1 ms or less: nothing is written, so before and after stay equal.
  if (timer.before <= 1) return timer;
  {
    std::ofstream out(path, std::ios::trunc);
    out << "1\n";
  }  // a refused write (the file belongs to root) changes nothing: the reading tells
  // The value is read back rather than assumed, because the write may have been refused.
  timer.after = readMilliseconds(path);
  return timer;
}

std::string latencyTimerWarning(const std::string& deviceName, int milliseconds) {
  return deviceName + " holds received bytes for " + std::to_string(milliseconds) +
         " ms (its latency timer), which slows every module answer; to set it to 1 ms run: "
         "sudo udevadm trigger --action=add --subsystem-match=usb-serial "
         "(applies the rule 99-sorvan-serial.rules installed with Sorvan)";
}

}  // namespace sorvan::platform
