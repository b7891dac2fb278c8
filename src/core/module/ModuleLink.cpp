#include "core/module/ModuleLink.h"

#include <array>
#include <cstdint>

namespace sorvan::module {

namespace {

constexpr std::int64_t kStartUpWaitUs = 300000;
constexpr std::int64_t kVersionAnswerWaitUs = 50000;
constexpr int kQueryPollMs = 10;
constexpr int kBootAnswerPolls = 5;
constexpr int kVersionAnswerPolls = 500;
constexpr std::array<std::uint8_t, 7> kBootQuery{0xF5, 0xB2, 0x00, 0x00, 0x00, 0x00, 0x58};
// A module whose boot loader waits for an application answers the version query with
// C0 DE DD 87 instead of F8 M m.
constexpr int kUpdateMarkerStart = 0xC0;
constexpr int kUpdateMarkerSecond = 0xDE;
constexpr const char* kUpdateMessage =
    "You must update Dovo module firmware before use this program.";

// The answer to the version query as the module query collects it: up to four bytes,
// -1 where nothing came.
using Slots = std::array<int, 4>;

void writeVersionQuery(SerialLine& line) {
  line.writeByte(0x07);
  line.writeByte(0x00);
}

int pollBootByte(SerialLine& line) {
  for (int i = 0; i < kBootAnswerPolls; ++i) {
    line.sleep(kQueryPollMs);
    const int b = line.readByte();
    if (b >= 0) return b;
  }
  return -1;
}

// Three bytes are expected; the start of the "update" marker C0 DE asks for a fourth.
Slots collectVersionAnswer(SerialLine& line) {
  Slots slots{-1, -1, -1, -1};
  std::size_t position = 0;
  std::size_t expected = 3;
  for (int i = 0; i < kVersionAnswerPolls; ++i) {
    line.sleep(kQueryPollMs);
    slots[position] = line.readByte();
    if (slots[position] < 0) continue;
    ++position;
    if (position < expected) continue;
    if (expected == 3 && slots[0] == 0xC0 && slots[1] == 0xDE) {
      expected = 4;
      continue;
    }
    break;
  }
  return slots;
}

std::string describeAnswer(const std::string& bootText, const Slots& slots) {
  if (slots[0] < 0) return "6" + bootText + " - No Appli";
  if (slots[0] == 0xF8) {
    // A version answer cut short shows its missing bytes as 0.
    const int major = slots[1] < 0 ? 0 : slots[1];
    const int minor = slots[2] < 0 ? 0 : slots[2];
    return "7" + bootText + " - Appli v" + std::to_string(major) + "." + std::to_string(minor);
  }
  if (slots == Slots{0xC0, 0xDE, 0xDD, 0x87}) return "6Update " + bootText + " - No Appli";
  return "8Update Boot KO";
}

}  // namespace

ModuleLink::ModuleLink(SerialLine& line, MessageSink& messages)
    : line_(line), messages_(messages) {}

void ModuleLink::listPresentPorts() {
  portPresent_ = line_.listPresentPorts();
}

void ModuleLink::connectModule(int port) {
  if (port == 0) {
    messages_.showMessage("You must choose a port COM", "Error");
    return;
  }
  if (!line_.openPort(port)) {
    messages_.showMessage("This COM port can not be opened", "Error");
    linkOpen_ = false;
    return;
  }
  line_.setDtr(true);
  line_.setRts(true);
  linkOpen_ = true;
  line_.preciseWait(kStartUpWaitUs);
  line_.drainInput();
  if (!checkFirmware(0, 0)) return;
  line_.drainInput();
}

void ModuleLink::disconnectModule() {
  if (line_.isOpen()) {
    line_.setDtr(false);
    line_.setRts(false);
    line_.preciseWait(kStartUpWaitUs);
    line_.closePort();
  }
  linkOpen_ = false;
}

bool ModuleLink::checkFirmware(int major, int minor) {
  writeVersionQuery(line_);
  line_.preciseWait(kVersionAnswerWaitUs);
  const int r0 = line_.readByte();  // F8 from an application
  const int r1 = line_.readByte();
  const int r2 = line_.readByte();
  const int version = r1 * 256 + r2;
  if (version < 0) return refuseFirmware("No response from Dovo module");
  // Read as a version, the marker would pass as 222.221 and frames would seem to go out.
  if (r0 == kUpdateMarkerStart && r1 == kUpdateMarkerSecond) {
    return refuseFirmware(std::string(kUpdateMessage) +
                          "\nThe module has no application firmware.");
  }
  if (version < major * 256 + minor) {
    return refuseFirmware(std::string(kUpdateMessage) + "\nVersion must be >= " +
                          std::to_string(major) + "." + std::to_string(minor));
  }
  return true;
}

bool ModuleLink::refuseFirmware(const std::string& message) {
  messages_.showMessage(message);
  disconnectModule();
  return false;
}

std::string ModuleLink::queryModule(int port) {
  // The one port is taken by an open link: querying would have to close it under the link.
  if (linkOpen_ || line_.isOpen()) return "0COM port error";
  if (!line_.openPort(port)) return "0COM port error";
  line_.setDtr(true);
  line_.setRts(true);
  line_.preciseWait(kStartUpWaitUs);
  line_.drainInput();
  for (std::uint8_t b : kBootQuery) line_.writeByte(b);
  std::string result;
  const int boot = pollBootByte(line_);
  if (boot < 0) {
    result = "1No response";
  } else {
    writeVersionQuery(line_);
    result = describeAnswer("Boot v" + std::to_string(boot), collectVersionAnswer(line_));
  }
  line_.closePort();
  return result;
}

}  // namespace sorvan::module
