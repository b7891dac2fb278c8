/*
 * Tests how COM1 to COM12 get device paths. It covers parsing map text, ordering and numbering the
 * serial devices found, keeping numbers stable while adapters come and go, and resolving bare
 * device names. The map is loaded from the SORVAN_PORTS variable, else a ports file under the
 * config folder, else the devices found. The load tests point XDG_CONFIG_HOME at a temporary
 * folder, and ScopedEnv puts every variable back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/PortDescription.h"
#include "platform/PortMap.h"
#include "platform/PortMapText.h"
#include "platform/PortNumbering.h"
#include "support/FakeDeviceTree.h"

namespace sorvan::platform {
namespace {

// One input text, the port/path pairs it must yield, and how many entries it must report as
// problems.
struct ParseCase {
  const char* text;
  std::vector<std::pair<int, std::string>> mapped;
  std::size_t problems;
};

TEST(PortMapText, ParsesEntriesSeparatorsAndMistakes) {
  // Entries split on ';' or on line ends, with blanks around names and '=' trimmed. Blank entries
  // and '#' lines are skipped, the prefix is case-insensitive, and leading zeros are accepted. A
  // sign, an empty path, a missing '=', a non-COM prefix, a missing number, or a number outside 1
  // to 12 each count as one problem.
  const ParseCase cases[] = {
      {"COM3=/dev/ttyUSB0;COM5=/tmp/dovo", {{3, "/dev/ttyUSB0"}, {5, "/tmp/dovo"}}, 0},
      {" com1 = /dev/ttyS0 \n\n# bench wiring\nCOM12=/dev/x\r\n",
       {{1, "/dev/ttyS0"}, {12, "/dev/x"}},
       0},
      {"COM2=/a;COM2=/b", {{2, "/b"}}, 0},  // the later entry wins
      {"COM2=/a b/c", {{2, "/a b/c"}}, 0},  // blanks inside a path are kept
      {"", {}, 0},
      {";;", {}, 0},
      {"COM0=/a;COM13=/b;LPT1=/c;COM=/d;COMX=/e", {}, 5},
      {"COM4=;COM4;COM4=/ok", {{4, "/ok"}}, 2},
      {"COM004=/a", {{4, "/a"}}, 0},
      {"COM-1=/a;COM+1=/a", {}, 2},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedPortMap parsed = parsePortMap(c.text);
    PortPaths expected;
    // PortPaths is indexed directly by port number; numbers not listed keep an empty path, so the
    // whole table is compared at once.
    for (const auto& [n, path] : c.mapped) expected[n] = path;
    EXPECT_EQ(parsed.paths, expected);
    EXPECT_EQ(parsed.problems.size(), c.problems);
  }
}

TEST(PortMapText, ProblemsQuoteTheEntry) {
  // COM13 is one past the last port, so this single entry is one problem.
  const ParsedPortMap parsed = parsePortMap("COM13=/dev/ttyUSB0");
  ASSERT_EQ(parsed.problems.size(), 1u);
  // The message quotes the entry as written and states the allowed range, so the user can find the
  // line.
  EXPECT_NE(parsed.problems[0].find("COM13=/dev/ttyUSB0"), std::string::npos);
  EXPECT_NE(parsed.problems[0].find("COM1 to COM12"), std::string::npos);
}

// USB adapters come first, then ACM, then native ttyS ports, each by numeric suffix so ttyUSB2
// precedes ttyUSB10. Names with no number, trailing non-digits, tty0 and console are dropped.
TEST(PortMapText, DevicesAreNumberedUsbThenAcmThenNativeByNumber) {
  const std::vector<std::string> found = {"ttyS1", "tty0",   "ttyUSB10", "ttyACM0", "ttyUSB2",
                                          "ttyS0", "ttyUSB", "console",  "ttyS10",  "ttyUSB0x"};
  const std::vector<std::string> expected = {"ttyUSB2", "ttyUSB10", "ttyACM0",
                                             "ttyS0",   "ttyS1",    "ttyS10"};
  EXPECT_EQ(orderSerialDevices(found), expected);
}

TEST(PortMapText, OnlyTwelveDevicesGetANumber) {
  std::vector<std::string> paths;
  for (int i = 0; i < 14; ++i) paths.push_back("/dev/ttyUSB" + std::to_string(i));
  // Of 14 devices only the first 12 get COM1 to COM12. Index 0 stays empty because there is no
  // COM0, and ttyUSB12 and ttyUSB13 get nothing.
  const PortPaths numbered = numberPorts(paths);
  EXPECT_EQ(numbered[0], "");
  EXPECT_EQ(numbered[1], "/dev/ttyUSB0");
  EXPECT_EQ(numbered[12], "/dev/ttyUSB11");
}

TEST(PortNumbering, PortsThatStayKeepTheirNumbersWhileOthersComeAndGo) {
  struct Step {
    std::vector<std::string> present;
    std::vector<std::pair<int, std::string>> expected;
  };
  const Step steps[] = {
      {{"/d/ttyUSB0", "/d/ttyS0"}, {{1, "/d/ttyUSB0"}, {2, "/d/ttyS0"}}},
      // A new adapter sorts first but takes the next free number.
      {{"/d/ttyUSB0", "/d/ttyUSB1", "/d/ttyS0"},
       {{1, "/d/ttyUSB0"}, {2, "/d/ttyS0"}, {3, "/d/ttyUSB1"}}},
      // Unplugged: the number is held for it.
      {{"/d/ttyUSB1", "/d/ttyS0"}, {{1, "/d/ttyUSB0"}, {2, "/d/ttyS0"}, {3, "/d/ttyUSB1"}}},
      {{"/d/ttyACM0", "/d/ttyUSB1", "/d/ttyS0"},
       {{1, "/d/ttyUSB0"}, {2, "/d/ttyS0"}, {3, "/d/ttyUSB1"}, {4, "/d/ttyACM0"}}},
      // Back where it was.
      {{"/d/ttyUSB0", "/d/ttyACM0", "/d/ttyUSB1", "/d/ttyS0"},
       {{1, "/d/ttyUSB0"}, {2, "/d/ttyS0"}, {3, "/d/ttyUSB1"}, {4, "/d/ttyACM0"}}},
  };
  // One PortNumbering serves every step, since the numbers it has handed out are held inside it
  // between calls to assign.
  PortNumbering numbering;
  for (const Step& step : steps) {
    PortPaths expected;
    for (const auto& [n, path] : step.expected) expected[n] = path;
    // Step 2 trace: ttyUSB1 sorts ahead of ttyS0, yet COM1 and COM2 are taken, so it gets COM3,
    // the lowest free number.
    EXPECT_EQ(numbering.assign(step.present), expected) << step.present.size();
  }
}

// A held number is reused only when all twelve are taken and a newcomer arrives. ttyUSB4 held
// COM5, goes away, and ttyACM0 takes COM5 while the others keep theirs. A thirteenth device still
// finds no number.
TEST(PortNumbering, WhenAllTwelveAreHeldANewcomerTakesAnAbsentDevicesNumber) {
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("/d/ttyUSB" + std::to_string(i));
  PortNumbering numbering;
  numbering.assign(twelve);
  twelve[4] = "/d/ttyACM0";        // ttyUSB4 (COM5) goes, another comes
  twelve.push_back("/d/ttyACM1");  // a thirteenth finds no number
  const PortPaths paths = numbering.assign(twelve);
  EXPECT_EQ(paths[5], "/d/ttyACM0");
  EXPECT_EQ(paths[6], "/d/ttyUSB5");
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/d/ttyACM1"), 0);
}

TEST(PortMapText, BareNamesAreDevicesOrStableByIdNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"ttyUSB0", "/r/dev/ttyUSB0"},
      {"usb-FTDI_FT232R_USB_UART_A5-if00-port0",
       "/r/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A5-if00-port0"},
      {"/dev/serial/by-id/usb-x", "/dev/serial/by-id/usb-x"},
      {"/tmp/dovo", "/tmp/dovo"},
  };
  // A tty device name resolves under the given dev root, a by-id style name under its serial/by-id
  // folder, and an absolute path is returned unchanged.
  for (const auto& [entry, path] : cases) EXPECT_EQ(resolveDeviceName(entry, "/r/dev"), path);
}

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
 public:
  // The previous value is saved before anything changes; a null value means the variable is unset
  // for the test.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The value is copied into a string because setenv may invalidate the pointer getenv returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable absent before the test is unset again, not left as an empty string, which some
  // tests treat differently.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Not owned: every caller passes a string literal that outlives the object.
  const char* name_;
  std::optional<std::string> old_;
};

class PortMapLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable array and is read
    // back afterwards as the folder name.
    char pattern[] = "/tmp/sorvan-portmap-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ + "/sorvan");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The temporary ofstream is flushed and closed at the end of the statement, before the test goes
  // on to load the map.
  void writePortsFile(const std::string& text) { std::ofstream(dir_ + "/sorvan/ports") << text; }

  std::string dir_;
};

TEST_F(PortMapLoad, EnvironmentOverridesTheFile) {
  writePortsFile("COM2=/dev/from-file\n");
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.c_str());
  ScopedEnv ports("SORVAN_PORTS", "COM7=/tmp/from-env");
  const PortMap map = loadPortMap();
  EXPECT_EQ(map.source, PortMapSource::Environment);
  EXPECT_EQ(map.devicePath(7), "/tmp/from-env");
  // The file's COM2 is not merged in: an environment map replaces the file completely.
  EXPECT_EQ(map.devicePath(2), "");
}

TEST_F(PortMapLoad, FileKeepsTheBenchWiringAndReportsBadLines) {
  // COM3 maps to the ports file itself, a path sure to exist; COM4 maps to one that does not;
  // COM99 is the only bad line, since the comment line is no problem.
  writePortsFile("# my bench\nCOM3=" + dir_ + "/sorvan/ports\nCOM4=/nonexistent/tty\nCOM99=/x\n");
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.c_str());
  ScopedEnv ports("SORVAN_PORTS", nullptr);
  EXPECT_EQ(portsFilePath(), dir_ + "/sorvan/ports");
  const PortMap map = loadPortMap();
  EXPECT_EQ(map.source, PortMapSource::File);
  EXPECT_EQ(map.origin, dir_ + "/sorvan/ports");
  EXPECT_EQ(map.problems.size(), 1u);
  // portDevicePath reads the map now in effect; out-of-range numbers 0 and 13 give an empty path
  // rather than failing.
  EXPECT_EQ(portDevicePath(4), "/nonexistent/tty");
  EXPECT_EQ(portDevicePath(0), "");
  EXPECT_EQ(portDevicePath(13), "");
  // Present means the device exists now, not merely that it is mapped.
  const auto present = map.presentPorts();
  for (int n = 0; n <= 12; ++n) EXPECT_EQ(present[n], n == 3) << "COM" << n;
}

// This runs against the real machine, where any port may be unmapped, so only mapped ports are
// checked, each for a /dev/tty path that is present.
TEST_F(PortMapLoad, WithoutEitherOnlyRealSerialDevicesAreNumbered) {
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.c_str());  // no ports file there
  ScopedEnv ports("SORVAN_PORTS", nullptr);
  const PortMap map = loadPortMap();
  EXPECT_EQ(map.source, PortMapSource::Devices);
  for (int n = 1; n <= 12; ++n) {
    const std::string path = map.devicePath(n);
    if (path.empty()) continue;
    EXPECT_EQ(path.rfind("/dev/tty", 0), 0u) << path;
    EXPECT_TRUE(map.presentPorts()[n]) << path;
  }
}

TEST_F(PortMapLoad, AnEmptyVariableCountsAsUnset) {
  writePortsFile("COM2=/dev/from-file\n");
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.c_str());
  ScopedEnv ports("SORVAN_PORTS", "");
  // An empty SORVAN_PORTS does not give an empty environment map; loading falls through to the
  // ports file.
  EXPECT_EQ(loadPortMap().source, PortMapSource::File);
}

TEST_F(PortMapLoad, FoundAdaptersKeepTheirPortsWhenOthersArePluggedOrUnplugged) {
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.c_str());
  ScopedEnv ports("SORVAN_PORTS", nullptr);
  test::FakeDeviceTree tree;
  // The fake tree's dev and sys folders stand in for the system's, so loadPortMap(roots) sees only
  // the devices the test plugs in.
  const SystemRoots roots{tree.dev(), tree.sys()};
  tree.plug(test::kCp2102Adapter, 3);
  tree.addNativePort("ttyS0", true);
  tree.addNativePort("ttyS1", false);  // listed, but no UART behind it
  // Each call loads the map afresh. It returns the COM number holding the named device, negated
  // when the device is mapped but not present, or 0 when no port holds it.
  const auto comOf = [&](const std::string& name) {
    const PortMap map = loadPortMap(roots);
    for (int n = 1; n <= kPortCount; ++n) {
      if (map.devicePath(n) == tree.dev() + "/" + name) return map.presentPorts()[n] ? n : -n;
    }
    return 0;
  };
  // The first adapter appears as ttyUSB1 and takes COM1, ttyS0 with a UART takes COM2, and ttyS1
  // without one gets no port at all.
  EXPECT_EQ(comOf("ttyUSB1"), 1);
  EXPECT_EQ(comOf("ttyS0"), 2);
  EXPECT_EQ(comOf("ttyS1"), 0);
  tree.plug(test::kFtdiAdapter, 2);
  // The second adapter is ttyUSB0 and sorts ahead of ttyUSB1, but it takes the next free number,
  // COM3, so COM1 does not move.
  EXPECT_EQ(comOf("ttyUSB0"), 3);
  EXPECT_EQ(comOf("ttyUSB1"), 1);
  tree.unplug(test::kCp2102Adapter);
  EXPECT_EQ(comOf("ttyUSB1"), -1);  // held while away
  EXPECT_EQ(comOf("ttyUSB0"), 3);
  // describePort reads the USB details of the device on COM3 from the sys tree, and the by-id path
  // from the dev tree.
  const PortDescription ftdi = describePort(loadPortMap(roots), 3, roots);
  ASSERT_TRUE(ftdi.usb.has_value());
  EXPECT_EQ(ftdi.usb->serial, "A50285BI");
  EXPECT_EQ(ftdi.byId, tree.dev() + "/serial/by-id/" + test::kFtdiAdapter.byId);
  // The summary has three lines: device path, USB description with vendor:product ids and serial,
  // and the by-id path.
  EXPECT_EQ(portSummary(ftdi), tree.dev() + "/ttyUSB0\nFTDI FT232R USB UART (0403:6001), serial " +
                                   "A50285BI\n" + ftdi.byId);
  // A held but absent device is shown by its path with a note, not as a missing port.
  EXPECT_EQ(portSummary(describePort(loadPortMap(roots), 1, roots)),
            tree.dev() + "/ttyUSB1 (not plugged in)");
  EXPECT_EQ(portSummary(describePort(loadPortMap(roots), 9, roots)), "No device for this port");
}

// Without XDG_CONFIG_HOME, the ports file path is built from HOME plus .config.
TEST(PortMapHome, FallsBackToDotConfigUnderHome) {
  ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
  ScopedEnv home("HOME", "/home/bench");
  EXPECT_EQ(portsFilePath(), "/home/bench/.config/sorvan/ports");
}

}  // namespace
}  // namespace sorvan::platform
