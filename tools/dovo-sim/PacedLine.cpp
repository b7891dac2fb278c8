#include "PacedLine.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>

namespace sorvan::dovosim {
namespace {

// Ten bit times (start, 8 data, stop) at 115200 baud.
constexpr std::int64_t kByteNanos = 86'806;
// A command left unfinished this long is given up, so a lost byte cannot wedge the module.
constexpr std::int64_t kIdleGapNanos = 100'000'000;
constexpr std::int64_t kSecondNanos = 1'000'000'000;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

std::int64_t monotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

}  // namespace

PacedLine::PacedLine(int masterFd, ModuleModel& model, FrameOutputs& frameOutputs,
                     std::function<void()> everySecond)
    : master_(masterFd),
      model_(model),
      frameOutputs_(frameOutputs),
      everySecond_(std::move(everySecond)) {}

// Each byte is stamped with the moment its last bit would reach the module and handed over at
// once: answers are timed from those stamps, so nothing reaches Sorvan early, and the line needs
// one wake-up per answer rather than one per byte received.
void PacedLine::readIncoming(std::int64_t now) {
  std::uint8_t buffer[4096];
  for (;;) {
    const ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) return;
    for (ssize_t i = 0; i < got; ++i) {
      incomingFree_ = std::max(incomingFree_, now) + kByteNanos;
      ModelOutput out;
      model_.receive(buffer[i], out);
      lastArrival_ = incomingFree_;
      handle(out, incomingFree_);
    }
  }
}

void PacedLine::handle(const ModelOutput& out, std::int64_t arrival) {
  for (const Reply& reply : out.replies) {
    dueReplies_.emplace(arrival + reply.delayMicros * 1000, reply.bytes);
  }
  for (const std::vector<std::uint8_t>& frame : out.frames) frameOutputs_.frameReceived(frame);
  for (const std::string& complaint : out.complaints) {
    std::fprintf(stderr, "dovo-sim: %s\n", complaint.c_str());
  }
}

void PacedLine::giveUpIfQuiet(std::int64_t now) {
  if (model_.hasUnfinishedInput() && now - lastArrival_ >= kIdleGapNanos) {
    ModelOutput out;
    model_.lineIdle(out);
    handle(out, now);
  }
}

void PacedLine::startDueReplies(std::int64_t now) {
  while (!dueReplies_.empty() && dueReplies_.begin()->first <= now) {
    const auto due = dueReplies_.begin();
    for (std::uint8_t value : due->second) {
      outgoingFree_ = std::max(outgoingFree_, due->first) + kByteNanos;
      outgoing_.push_back({outgoingFree_, value});
    }
    dueReplies_.erase(due);
  }
}

void PacedLine::sendCrossed(std::int64_t now) {
  std::vector<std::uint8_t> ready;
  for (const TimedByte& byte : outgoing_) {
    if (byte.at > now) break;
    ready.push_back(byte.value);
  }
  outputBlocked_ = false;
  if (ready.empty()) return;
  const ssize_t wrote = write(master_, ready.data(), ready.size());
  if (wrote < 0) {
    // Sorvan's input is full (nobody reads the port): keep the bytes until there is room.
    outputBlocked_ = errno == EAGAIN || errno == EWOULDBLOCK;
    if (!outputBlocked_) outgoing_.clear();
    return;
  }
  outgoing_.erase(outgoing_.begin(), outgoing_.begin() + wrote);
  outputBlocked_ = static_cast<std::size_t>(wrote) < ready.size();
}

std::int64_t PacedLine::nextWake() const {
  std::int64_t wake = everySecond_ ? nextHousekeeping_ : kNever;
  if (!dueReplies_.empty()) wake = std::min(wake, dueReplies_.begin()->first);
  if (!outgoing_.empty() && !outputBlocked_) wake = std::min(wake, outgoing_.front().at);
  if (model_.hasUnfinishedInput()) {
    wake = std::min(wake, lastArrival_ + kIdleGapNanos);
  }
  return wake;
}

void PacedLine::waitUntil(std::int64_t wake, const volatile std::sig_atomic_t& stop) {
  pollfd p{master_, static_cast<short>(POLLIN | (outputBlocked_ ? POLLOUT : 0)), 0};
  sigset_t open;
  sigemptyset(&open);
  if (stop) return;
  if (wake == kNever) {
    ppoll(&p, 1, nullptr, &open);
    return;
  }
  const std::int64_t left = std::max<std::int64_t>(0, wake - monotonicNanos());
  const timespec timeout{static_cast<time_t>(left / 1'000'000'000),
                         static_cast<long>(left % 1'000'000'000)};
  ppoll(&p, 1, &timeout, &open);
}

void PacedLine::run(const volatile std::sig_atomic_t& stop) {
  while (!stop) {
    const std::int64_t now = monotonicNanos();
    readIncoming(now);
    giveUpIfQuiet(now);
    if (everySecond_ && now >= nextHousekeeping_) {
      everySecond_();
      nextHousekeeping_ = now + kSecondNanos;
    }
    startDueReplies(now);
    sendCrossed(now);
    waitUntil(nextWake(), stop);
  }
}

}  // namespace sorvan::dovosim
