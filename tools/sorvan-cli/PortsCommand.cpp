// sorvan-cli ports: which device each COM port stands for and, for a USB adapter, which one it
// is, so that two adapters on one bench can be told apart. Paths come from the user's files and
// folder listings: they are printed as texts of the system, never as raw bytes.

#include <cstdio>
#include <memory>
#include <string>

#include "CliCommands.h"
#include "common/JsonLine.h"
#include "core/text/TerminalText.h"
#include "platform/PortDescription.h"

namespace sorvan::cli {
namespace {

// Empty fields print "-" so that every text line keeps the same number of tab-separated columns.
std::string orDash(const std::string& text) {
  return text.empty() ? "-" : text::terminalText(text);
}

void printText(const platform::PortDescription& port) {
  std::string line = "COM" + std::to_string(port.number) + "\t" + orDash(port.device) + "\t" +
                     (port.present ? "present" : "absent");
  // For a port with no USB adapter, a default UsbAdapterInfo supplies empty strings, so each USB
  // column prints "-"; `id` is left empty too rather than becoming a lone ":".
  const platform::UsbAdapterInfo usb = port.usb.value_or(platform::UsbAdapterInfo{});
  const std::string id = port.usb ? usb.vendorId + ":" + usb.productId : "";
  // After the port, the device and present/absent come the vendor:product id, maker, product,
  // serial and by-id name, in that order.
  for (const std::string* field : {&id, &usb.maker, &usb.product, &usb.serial, &port.byId}) {
    line += "\t" + orDash(*field);
  }
  std::printf("%s\n", line.c_str());
}

void printJson(const platform::PortDescription& port) {
  // Stays JSON null for a port that is not a USB adapter.
  tools::JsonObject usb = nullptr;
  if (port.usb) {
    usb = {{"id", port.usb->vendorId + ":" + port.usb->productId},
           {"maker", port.usb->maker},
           {"product", port.usb->product},
           {"serial", port.usb->serial}};
  }
  tools::printJsonLine({{"port", "COM" + std::to_string(port.number)},
                        {"device", tools::cp1252String(port.device)},
                        {"present", port.present},
                        {"usb", usb},
                        {"byId", tools::cp1252String(port.byId)}});
}

}  // namespace

int runPorts(const PortsOptions& options) {
  const platform::SystemRoots roots = platform::systemRoots();
  const platform::PortMap map = platform::loadPortMap(roots);
  // Problems in the port map are reported on stderr so that stdout holds only port lines; the map
  // is still used for the listing.
  for (const std::string& problem : map.problems) {
    std::fprintf(stderr, "sorvan-cli: %s ignored: %s\n", text::terminalText(map.origin).c_str(),
                 text::terminalText(problem).c_str());
  }
  // Goes through ports 1 to kPortCount; a port whose description has no device prints nothing.
  for (int number = 1; number <= platform::kPortCount; ++number) {
    const platform::PortDescription port = platform::describePort(map, number, roots);
    if (port.device.empty()) continue;
    if (options.json) {
      printJson(port);
    } else {
      printText(port);
    }
  }
  return 0;
}

void addPortsCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "ports",
      "Lists the ports COM1..COM12 that stand for a device, one line each: the port, the "
      "device, present or absent, and for a USB adapter its vendor:product numbers, maker, "
      "product, serial number and /dev/serial/by-id name (\"-\" where there is none).",
      "sorvan-cli ports [--json]", "sorvan-cli ports");
  auto options = std::make_shared<PortsOptions>();
  command.add_flag("--json", options->json,
                   "print one JSON object per port: port, device, present, usb "
                   "(id, maker, product, serial, or null) and byId");
  // Nothing needs checking after parsing, so the first closure is empty.
  command.onParsed([] {}, [options] { return runPorts(*options); });
}

}  // namespace sorvan::cli
