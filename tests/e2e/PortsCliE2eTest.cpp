// sorvan-cli ports on a made-up device tree: who is on each port, from the found devices and
// from a ports file that names adapters by their stable by-id names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "ToolProcess.h"
#include "support/FakeDeviceTree.h"

namespace sorvan::e2e {
namespace {

using test::kCp2102Adapter;
using test::kFtdiAdapter;

// Each test gets a fresh fake device tree with two USB adapters and two native serial ports, and
// an empty configuration folder beside it.
class PortsCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.plug(kFtdiAdapter, 2);
    tree_.plug(kCp2102Adapter, 3);
    // Only ttyS0 of these two native ports appears in the expected listing below.
    tree_.addNativePort("ttyS0", true);
    tree_.addNativePort("ttyS1", false);
    std::filesystem::create_directories(config_);
  }
  ProcessRun ports(std::vector<std::string> args = {}) {
    args.insert(args.begin(), "ports");
    // sorvan-cli is pointed at the fake /dev and /sys roots, with SORVAN_PORTS emptied and
    // XDG_CONFIG_HOME set to config_, so only a ports file a test writes there is read.
    return runProgram(SORVAN_CLI_PATH, args,
                      {{{"SORVAN_DEV_ROOT", tree_.dev()},
                        {"SORVAN_SYS_ROOT", tree_.sys()},
                        {"SORVAN_PORTS", ""},
                        {"XDG_CONFIG_HOME", config_}},
                       ""});
  }

  test::FakeDeviceTree tree_;
  // Members are initialized in declaration order, so tree_ exists before config_ is built from its
  // sys() path.
  std::string config_ = tree_.sys() + "/../config";
};

TEST_F(PortsCliTest, FoundDevicesWithTheirAdapters) {
  const std::string d = tree_.dev();
  const ProcessRun run = ports();
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
  // Found ports are numbered from COM1 in order; fields are tab-separated, "-" marks a value that
  // is absent, and the CP2102 adapter shows "-" for its by-id field.
  EXPECT_EQ(run.out, "COM1\t" + d +
                         "/ttyUSB0\tpresent\t0403:6001\tFTDI\tFT232R USB UART\tA50285BI\t" + d +
                         "/serial/by-id/" + kFtdiAdapter.byId + "\n" + "COM2\t" + d +
                         "/ttyUSB1\tpresent\t10c4:ea60\tSilicon Labs\t" +
                         "CP2102 USB to UART Bridge Controller\t0001\t-\n" + "COM3\t" + d +
                         "/ttyS0\tpresent\t-\t-\t-\t-\t-\n");
}

TEST_F(PortsCliTest, APortsFileNamesAdaptersByTheirByIdNames) {
  std::filesystem::create_directories(config_ + "/sorvan");
  std::ofstream(config_ + "/sorvan/ports")
      << "COM5=" << kFtdiAdapter.byId << "\nCOM6=ttyUSB1\nCOM7=usb-gone-if00\nCOM13=ttyS0\n";
  const ProcessRun run = ports({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.err, ::testing::HasSubstr("COM1 to COM12"));
  std::vector<nlohmann::json> lines;
  std::istringstream out(run.out);
  // With --json each port is one JSON object on its own line, parsed line by line.
  for (std::string line; std::getline(out, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  const std::string byId = tree_.dev() + "/serial/by-id/" + kFtdiAdapter.byId;
  // An entry given by its by-id name keeps that link as its device and gets its USB details from
  // the adapter behind it.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"port": "COM5", "device": ")" + byId +
                                            R"(", "present": true, "usb": {"id": "0403:6001",
      "maker": "FTDI", "product": "FT232R USB UART", "serial": "A50285BI"}, "byId": ")" +
                                            byId + "\"}"));
  EXPECT_EQ(lines[1]["device"], tree_.dev() + "/ttyUSB1");
  EXPECT_EQ(lines[1]["usb"]["serial"], "0001");
  // A by-id name with nothing behind it is still listed, under the by-id folder, as not present
  // with usb null.
  EXPECT_EQ(lines[2]["device"], tree_.dev() + "/serial/by-id/usb-gone-if00");
  EXPECT_EQ(lines[2]["present"], false);
  EXPECT_TRUE(lines[2]["usb"].is_null());
}

}  // namespace
}  // namespace sorvan::e2e
