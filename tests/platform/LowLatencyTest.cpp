// Low latency on opening a port: a USB adapter's latency timer is lowered to 1 ms in a
// made-up device tree, or, where this user may not, a warning names the fix once.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/LowLatency.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::platform {
namespace {

using ::testing::HasSubstr;

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  return text;
}

// A pseudo-terminal as the adapter, and a device tree in a temporary folder that gives it
// a latency timer, where the kernel puts one for a USB serial port.
class LatencyTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(grantpt(master_), 0);
    ASSERT_EQ(unlockpt(master_), 0);
    device_ = ptsname(master_);
    name_ = device_.substr(device_.rfind('/') + 1);
    char pattern[] = "/tmp/sorvan-sysfs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    roots_.sys = pattern;
    line_.setSystemRoots(roots_);
    line_.setNoticeSink([this](const std::string& text) { notices_.push_back(text); });
  }
  void TearDown() override {
    line_.closePort();
    close(master_);
    std::filesystem::remove_all(roots_.sys);
  }
  // Writes a timer of `ms` under `folder` (relative to the tree) and returns its path.
  std::string makeTimer(const std::string& folder, int ms) {
    const std::string dir = roots_.sys + "/" + folder;
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/latency_timer") << ms << "\n";
    return dir + "/latency_timer";
  }

  int master_ = -1;
  std::string device_, name_;
  SystemRoots roots_;
  TermiosSerialLine line_{[] { return PortMap{}; }};
  std::vector<std::string> notices_;
};

TEST_F(LatencyTimerTest, ATimerAboveOneMillisecondIsLoweredToOneWherePermitted) {
  for (const std::string& folder :
       {"class/tty/" + name_ + "/device", "bus/usb-serial/devices/" + name_}) {
    SCOPED_TRACE(folder);
    const std::string timer = makeTimer(folder, 16);
    ASSERT_EQ(latencyTimerPath(roots_.sys, name_), timer);
    ASSERT_TRUE(line_.openDevice(device_));
    EXPECT_EQ(readText(timer), "1");
    line_.closePort();
    std::filesystem::remove_all(roots_.sys + "/class");
  }
  EXPECT_TRUE(notices_.empty());
}

TEST_F(LatencyTimerTest, WhatCannotBeLoweredIsReportedOncePerDeviceWithItsFix) {
  std::string timer = makeTimer("class/tty/" + name_ + "/device", 16);
  chmod(timer.c_str(), 0444);
  if (access(timer.c_str(), W_OK) == 0) {
    // Root may write any file: a kernel count that nobody may write stands in (the open
    // files of the system, always more than one).
    const char* kReadOnlyCount = "/proc/sys/fs/file-nr";
    if (access(kReadOnlyCount, R_OK) != 0) GTEST_SKIP() << "no file this user may not write";
    std::filesystem::remove(timer);
    std::filesystem::create_symlink(kReadOnlyCount, timer);
  }
  const std::string before = readText(timer);
  ASSERT_TRUE(line_.openDevice(device_));
  line_.closePort();
  ASSERT_TRUE(line_.openDevice(device_));  // the second opening says nothing new
  EXPECT_NE(readText(timer), "1");
  ASSERT_EQ(notices_.size(), 1u);
  EXPECT_THAT(notices_[0], HasSubstr(name_ + " holds received bytes for "));
  if (before == "16") {
    EXPECT_THAT(notices_[0], HasSubstr("for 16 ms (its latency timer)"));
  }
  EXPECT_THAT(notices_[0], HasSubstr("sudo udevadm trigger"));
  EXPECT_THAT(notices_[0], HasSubstr("99-sorvan-serial.rules"));
}

TEST_F(LatencyTimerTest, NoTimerOrAFastOneNeedsNothing) {
  EXPECT_EQ(latencyTimerPath(roots_.sys, name_), "");
  ASSERT_TRUE(line_.openDevice(device_));  // a pty refuses low latency: opened all the same
  line_.closePort();
  const std::string timer = makeTimer("class/tty/" + name_ + "/device", 1);
  chmod(timer.c_str(), 0444);
  ASSERT_TRUE(line_.openDevice(device_));
  EXPECT_EQ(readText(timer), "1");
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(latencyTimerPath(roots_.sys, "../" + name_), "");  // names stay inside the tree
}

}  // namespace
}  // namespace sorvan::platform
