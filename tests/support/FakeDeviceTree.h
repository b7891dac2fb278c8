#pragma once
// A made-up /dev and /sys in a temporary folder, laid out as the kernel and udev lay them out
// for USB serial adapters and native ports, so that adapters can be plugged and unplugged in
// tests (SORVAN_DEV_ROOT and SORVAN_SYS_ROOT point there).

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sorvan::test {

struct FakeAdapter {
  std::string name;  // "ttyUSB0"
  std::string vendorId, productId, maker, product, serial;
  std::string byId;    // the /dev/serial/by-id link name, empty for none
  int latencyMs = -1;  // the latency timer, -1 for none
};

class FakeDeviceTree {
 public:
  FakeDeviceTree() {
    char pattern[] = "/tmp/sorvan-devtree-XXXXXX";
    if (mkdtemp(pattern) != nullptr) root_ = pattern;
    std::filesystem::create_directories(dev());
    std::filesystem::create_directories(sys() + "/class/tty");
  }
  ~FakeDeviceTree() { std::filesystem::remove_all(root_); }
  FakeDeviceTree(const FakeDeviceTree&) = delete;
  FakeDeviceTree& operator=(const FakeDeviceTree&) = delete;

  std::string dev() const { return root_ + "/dev"; }
  std::string sys() const { return root_ + "/sys"; }

  // The adapter's USB device, its interface and its terminal, with the links udev makes.
  void plug(const FakeAdapter& a, int usbPort) {
    const std::string usb =
        sys() + "/devices/pci0000:00/0000:00:14.0/usb1/1-" + std::to_string(usbPort);
    const std::string tty = usb + "/1-" + std::to_string(usbPort) + ":1.0/" + a.name;
    std::filesystem::create_directories(tty);
    write(usb + "/idVendor", a.vendorId);
    write(usb + "/idProduct", a.productId);
    write(usb + "/manufacturer", a.maker);
    write(usb + "/product", a.product);
    write(usb + "/serial", a.serial);
    if (a.latencyMs >= 0) write(tty + "/latency_timer", std::to_string(a.latencyMs));
    std::filesystem::create_directories(sys() + "/class/tty/" + a.name);
    std::filesystem::create_directory_symlink(
        std::filesystem::relative(tty, sys() + "/class/tty/" + a.name),
        sys() + "/class/tty/" + a.name + "/device");
    write(dev() + "/" + a.name, "");
    if (!a.byId.empty()) {
      std::filesystem::create_directories(dev() + "/serial/by-id");
      std::filesystem::create_symlink("../../" + a.name, dev() + "/serial/by-id/" + a.byId);
    }
  }
  // A native port; `uart` false for the ones most machines list without hardware behind.
  void addNativePort(const std::string& name, bool uart) {
    std::filesystem::create_directories(sys() + "/class/tty/" + name);
    write(sys() + "/class/tty/" + name + "/type", uart ? "4" : "0");
    write(dev() + "/" + name, "");
  }
  // The device node and its by-id link go, as when the adapter is pulled out.
  void unplug(const FakeAdapter& a) {
    std::filesystem::remove(dev() + "/" + a.name);
    if (!a.byId.empty()) std::filesystem::remove(dev() + "/serial/by-id/" + a.byId);
    std::filesystem::remove_all(sys() + "/class/tty/" + a.name);
  }

 private:
  static void write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text << "\n";
  }
  std::string root_;
};

inline const FakeAdapter kFtdiAdapter{"ttyUSB0",
                                      "0403",
                                      "6001",
                                      "FTDI",
                                      "FT232R USB UART",
                                      "A50285BI",
                                      "usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0",
                                      16};
inline const FakeAdapter kCp2102Adapter{
    "ttyUSB1", "10c4", "ea60", "Silicon Labs", "CP2102 USB to UART Bridge Controller",
    "0001",    "",     -1};

}  // namespace sorvan::test
