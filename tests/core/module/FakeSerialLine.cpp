/*
 * Runs the fake line on a shared microsecond clock. Bytes written through writeByte collect until
 * they equal a version or boot query, whose answer is queued with an arrival time; sendBlock
 * records a frame and queues an F1 acknowledgement after the module's delay. readByte hands out a
 * queued byte only once the clock has reached its time, and only preciseWait, sleep and
 * FakeHost::pumpEvents move the clock forward. openPort clears queued input, so bytes fed before
 * the port opens are lost.
 */
#include "FakeSerialLine.h"

#include <algorithm>
#include <cstdio>

namespace sorvan::module::testing {

namespace {

std::string hex(const std::uint8_t* bytes, std::size_t count) {
  std::string out;
  char buf[3];
  for (std::size_t i = 0; i < count; ++i) {
    std::snprintf(buf, sizeof buf, "%02X", bytes[i]);
    out += buf;
  }
  return out;
}

const std::vector<std::uint8_t> kVersionQuery{0x07, 0x00};
const std::vector<std::uint8_t> kBootQuery{0xF5, 0xB2, 0x00, 0x00, 0x00, 0x00, 0x58};

}  // namespace

// Arrival times are absolute: a byte fed with delay 1000 at clock 500 becomes readable at 1500.
void FakeSerialLine::feed(const std::vector<std::uint8_t>& bytes, std::int64_t delayUs) {
  for (auto b : bytes) input_.push_back({clock_.us + delayUs, b});
}

// A closed port reports no arrival, so FakeHost::pumpEvents then runs the clock straight to its
// deadline.
std::optional<std::int64_t> FakeSerialLine::nextArrival() const {
  if (input_.empty() || !open_) return std::nullopt;
  return input_.front().at;
}

std::vector<std::string> FakeSerialLine::logFrom(const std::string& start) const {
  auto it = std::find(log.begin(), log.end(), start);
  return {it, log.end()};
}

std::array<bool, 13> FakeSerialLine::listPresentPorts() {
  std::array<bool, 13> ports{};
  for (int p : present) ports[p] = true;
  return ports;
}

bool FakeSerialLine::openPort(int number) {
  log.push_back("open " + std::to_string(number));
  // The attempt is logged even when it fails; a port that is already open, or one not listed as
  // openable, is refused.
  if (open_ || !openable.count(number)) return false;
  open_ = true;
  lost_ = false;
  dtr = rts = false;
  input_.clear();
  pending_.clear();
  return true;
}

void FakeSerialLine::closePort() {
  log.push_back("close");
  open_ = false;
}

void FakeSerialLine::setDtr(bool on) {
  log.push_back(on ? "dtr 1" : "dtr 0");
  dtr = on;
}

void FakeSerialLine::setRts(bool on) {
  log.push_back(on ? "rts 1" : "rts 0");
  rts = on;
}

// Only bytes already due are dropped; bytes timed later still arrive afterwards.
void FakeSerialLine::drainInput() {
  log.push_back("drain");
  while (!input_.empty() && input_.front().at <= clock_.us) input_.pop_front();
}

// -1 means nothing is readable yet: the port is closed, the queue is empty, or the next byte is
// not yet due.
int FakeSerialLine::readByte() {
  if (!open_ || input_.empty() || input_.front().at > clock_.us) return -1;
  const int b = input_.front().value;
  input_.pop_front();
  return b;
}

void FakeSerialLine::writeByte(std::uint8_t value) {
  log.push_back("write " + hex(&value, 1));
  pending_.push_back(value);
  answerCommands();
}

void FakeSerialLine::sendBlock(const std::uint8_t* bytes, std::size_t count) {
  log.push_back("block " + hex(bytes, count));
  frames.emplace_back(bytes, bytes + count);
  if (module.unplugOnFrame) {
    lost_ = true;  // the descriptor stays open, as a real one does until it is closed
    return;
  }
  if (module.ackDelayUs) feed({0xF1}, *module.ackDelayUs);
}

void FakeSerialLine::preciseWait(std::int64_t microseconds) {
  log.push_back("wait " + std::to_string(microseconds));
  clock_.us += microseconds;
}

void FakeSerialLine::sleep(int milliseconds) {
  log.push_back("sleep " + std::to_string(milliseconds));
  clock_.us += milliseconds * 1000;
}

// pending_ must equal a query byte for byte. Seven bytes that match neither query are thrown away,
// so the buffer can line up with the next command instead of growing forever.
void FakeSerialLine::answerCommands() {
  if (pending_ == kVersionQuery) {
    feed(module.version);
    pending_.clear();
  } else if (pending_ == kBootQuery) {
    // With no boot answer the query is still consumed, and the protocol sees silence.
    if (module.boot) feed({*module.boot});
    pending_.clear();
  } else if (pending_.size() >= kBootQuery.size()) {
    pending_.clear();
  }
}

// If a byte is already due the clock stays put. Otherwise it jumps to the earlier of the deadline
// and the next arrival: at clock 0, with a byte due at 1000 and a deadline of 300000, the clock
// moves to 1000.
void FakeHost::pumpEvents(SteadyClock::time_point deadline, int) {
  ++pumps;
  if (onPump) onPump();
  const auto next = line_.nextArrival();
  if (next && *next <= clock_.us) return;
  if (next) {
    const auto arrival = SteadyClock::time_point{} + std::chrono::microseconds(*next);
    clock_.advanceTo(std::min(deadline, arrival));
  } else {
    clock_.advanceTo(deadline);
  }
}

}  // namespace sorvan::module::testing
