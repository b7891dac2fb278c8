/*
 * Builds a readable account of a COM port. describePort resolves the port's device path and climbs
 * the kernel's device tree from the terminal to the USB device that carries vendor and product
 * attributes. It also looks for a serial/by-id link resolving to the same device. portSummary
 * turns the result into lines. Paths are made canonical before they are compared, and a filesystem
 * error leaves a field empty or absent instead of throwing.
 */
#include "platform/PortDescription.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sorvan::platform {
namespace {

namespace fs = std::filesystem;

// Attribute text is cut to this many characters before it is cleaned.
constexpr std::size_t kLongestText = 100;

// The first line of a device tree attribute, printable ASCII only.
std::string readAttribute(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  std::string text;
  for (const char c : line.substr(0, kLongestText)) {
    text += c >= 0x20 && c < 0x7F ? c : '?';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool isInside(const fs::path& path, const fs::path& root) {
  const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  // Inside means root is a strict prefix by whole components: /sys/a is inside /sys, but /sys
  // itself and /sysx are not.
  return rootEnd == root.end() && pathAt != path.end();
}

std::string canonicalOf(const std::string& path) {
  std::error_code error;
  const fs::path resolved = fs::canonical(path, error);
  return error ? std::string() : resolved.string();
}

}  // namespace

std::optional<UsbAdapterInfo> findUsbAdapter(const std::string& sysRoot,
                                             const std::string& deviceName) {
  if (deviceName.empty() || deviceName.find('/') != std::string::npos) return std::nullopt;
  std::error_code error;
  const fs::path root = fs::canonical(sysRoot, error);
  if (error) return std::nullopt;
  fs::path dir = fs::canonical(root / "class/tty" / deviceName / "device", error);
  if (error) return std::nullopt;
  // The terminal sits on an interface of the USB device, which holds the descriptors.
  for (; isInside(dir, root); dir = dir.parent_path()) {
    // The first ancestor holding both files is taken as the USB device; the interface and terminal
    // nodes below it are passed over.
    if (!fs::exists(dir / "idVendor", error) || !fs::exists(dir / "idProduct", error)) continue;
    return UsbAdapterInfo{readAttribute(dir / "idVendor"), readAttribute(dir / "idProduct"),
                          readAttribute(dir / "manufacturer"), readAttribute(dir / "product"),
                          readAttribute(dir / "serial")};
  }
  return std::nullopt;
}

std::string byIdLink(const std::string& devRoot, const std::string& devicePath) {
  const std::string target = canonicalOf(devicePath);
  if (target.empty()) return {};
  const fs::path folder = fs::path(devRoot) / "serial/by-id";
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (canonicalOf(it->path().string()) == target) return it->path().string();
  }
  return {};
}

PortDescription describePort(const PortMap& map, int number, const SystemRoots& roots) {
  PortDescription port;
  port.number = number;
  port.device = map.devicePath(number);
  if (port.device.empty()) return port;
  const std::string resolved = canonicalOf(port.device);
  port.present = !resolved.empty();
  if (!port.present) return port;
  // The canonical name is used because the mapped path may be a by-id link whose own name is not a
  // tty.
  port.usb = findUsbAdapter(roots.sys, resolved.substr(resolved.rfind('/') + 1));
  port.byId = byIdLink(roots.dev, port.device);
  return port;
}

std::string portSummary(const PortDescription& port) {
  if (port.device.empty()) return "No device for this port";
  std::string text = port.device;
  if (!port.present) return text + " (not plugged in)";
  if (port.usb) {
    const UsbAdapterInfo& usb = *port.usb;
    // The space goes in only when both maker and product are present; with no maker the line reads
    // "product (vvvv:pppp)".
    text += "\n" + usb.maker + (usb.maker.empty() || usb.product.empty() ? "" : " ") + usb.product +
            " (" + usb.vendorId + ":" + usb.productId + ")";
    if (!usb.serial.empty()) text += ", serial " + usb.serial;
  }
  // A by-id link is shown only when the map does not already name the port by that same link.
  if (!port.byId.empty() && port.byId != port.device) text += "\n" + port.byId;
  return text;
}

}  // namespace sorvan::platform
