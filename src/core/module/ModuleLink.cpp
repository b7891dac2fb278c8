#include "core/module/ModuleLink.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/host/FlagScope.h"

namespace sorvan::module {

namespace {

constexpr std::int64_t kStartUpWaitUs = 300000;
constexpr std::int64_t kVersionAnswerWaitUs = 50000;
constexpr std::int64_t kQueryPollUs = 10000;
constexpr int kBootAnswerPolls = 5;
constexpr int kVersionAnswerPolls = 500;
constexpr std::array<std::uint8_t, 7> kBootQuery{0xF5, 0xB2, 0x00, 0x00, 0x00, 0x00, 0x58};
// A module whose boot loader waits for an application answers the version query with
// C0 DE DD 87 instead of F8 M m.
constexpr int kUpdateMarkerStart = 0xC0;
constexpr int kUpdateMarkerSecond = 0xDE;
constexpr const char* kUpdateMessage =
    "You must update Dovo module firmware before use this program.";
constexpr const char* kCannotOpen = "This COM port can not be opened";
constexpr const char* kStopped = "1Stopped";

// The answer to the version query as the module query collects it: up to four bytes,
// -1 where nothing came.
using Slots = std::array<int, 4>;

void writeVersionQuery(SerialLine& line) {
  line.writeByte(0x07);
  line.writeByte(0x00);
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

bool ModuleLink::pause(std::int64_t microseconds, bool precise) {
  if (waiter_) return waiter_(microseconds);
  if (precise) {
    line_.preciseWait(microseconds);
  } else {
    line_.sleep(static_cast<int>(microseconds / 1000));
  }
  return true;
}

void ModuleLink::connectModule(int port) {
  if (port == 0) {
    messages_.showMessage("You must choose a port COM", "Error");
    return;
  }
  // The port may be held by a module query whose waits let this request in.
  if (busy_ || !line_.openPort(port)) {
    const std::string why = busy_ ? std::string() : line_.openFailure();
    messages_.showMessage(why.empty() ? kCannotOpen : std::string(kCannotOpen) + "\n" + why,
                          "Error");
    linkOpen_ = false;
    return;
  }
  const host::FlagScope busy(busy_);
  line_.setDtr(true);
  line_.setRts(true);
  linkOpen_ = true;
  linkPort_ = port;
  pause(kStartUpWaitUs, true);
  line_.drainInput();
  if (!checkFirmware(0, 0)) return;
  line_.drainInput();
}

void ModuleLink::disconnectModule() {
  const host::FlagScope busy(busy_);
  closeLink();
}

void ModuleLink::closeLink() {
  if (line_.isOpen()) {
    line_.setDtr(false);
    line_.setRts(false);
    pause(kStartUpWaitUs, true);
    line_.closePort();
  }
  linkOpen_ = false;
}

bool ModuleLink::checkFirmware(int major, int minor) {
  const host::FlagScope busy(busy_);
  writeVersionQuery(line_);
  pause(kVersionAnswerWaitUs, true);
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
  closeLink();
  return false;
}

int ModuleLink::pollBootByte() {
  for (int i = 0; i < kBootAnswerPolls; ++i) {
    if (!pause(kQueryPollUs, false)) {
      abandoned_ = true;
      return -1;
    }
    const int b = line_.readByte();
    if (b >= 0) return b;
  }
  return -1;
}

// Three bytes are expected; the start of the "update" marker C0 DE asks for a fourth.
Slots ModuleLink::collectVersionAnswer() {
  Slots slots{-1, -1, -1, -1};
  std::size_t position = 0;
  std::size_t expected = 3;
  for (int i = 0; i < kVersionAnswerPolls; ++i) {
    if (!pause(kQueryPollUs, false)) {
      abandoned_ = true;
      break;
    }
    slots[position] = line_.readByte();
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

std::string ModuleLink::queryModule(int port) {
  // The one port is taken by an open link: querying would have to close it under the link.
  if (busy_ || linkOpen_ || line_.isOpen()) return "0COM port error";
  if (!line_.openPort(port)) return "0COM port error";
  const host::FlagScope busy(busy_);
  abandoned_ = false;
  const std::string result = askModule();
  line_.closePort();
  return abandoned_ ? kStopped : result;
}

std::string ModuleLink::askModule() {
  line_.setDtr(true);
  line_.setRts(true);
  if (!pause(kStartUpWaitUs, true)) {
    abandoned_ = true;
    return kStopped;
  }
  line_.drainInput();
  for (std::uint8_t b : kBootQuery) line_.writeByte(b);
  const int boot = pollBootByte();
  if (boot < 0) return "1No response";
  writeVersionQuery(line_);
  return describeAnswer("Boot v" + std::to_string(boot), collectVersionAnswer());
}

}  // namespace sorvan::module
