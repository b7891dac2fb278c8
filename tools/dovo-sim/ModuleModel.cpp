/*
 * Turns the received byte stream into commands. `receive` appends each byte to `pending_`, then
 * keeps classifying the front of `pending_` until more bytes are needed. A recognised command is
 * answered and removed by `react`. A byte that starts no command is moved alone to `setAside_`.
 * Bytes moved there one after another become one complaint, carrying the reason given for the
 * first of them. That complaint is issued when a command is next recognised or the line goes idle.
 * Queries are matched against fixed byte sequences. A frame command is matched by its start byte
 * and a header whose data count fixes the command's whole length.
 */
#include "ModuleModel.h"

#include <algorithm>
#include <array>

#include "FrameHeader.h"

namespace sorvan::dovosim {
namespace {

constexpr std::array<std::uint8_t, 2> kVersionQuery{0x07, 0x00};
constexpr std::array<std::uint8_t, 7> kBootQuery{0xF5, 0xB2, 0x00, 0x00, 0x00, 0x00, 0x58};
constexpr std::uint8_t kAck = 0xF1;

// Whether `pending` agrees with `command` as far as it goes.
template <std::size_t N>
bool agrees(const std::vector<std::uint8_t>& pending, const std::array<std::uint8_t, N>& command) {
  // Only the bytes received so far are compared, so a partial query agrees: with `pending` holding
  // F5 B2, just those two bytes are checked against `kBootQuery`.
  const std::size_t n = std::min(pending.size(), N);
  return std::equal(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(n),
                    command.begin());
}

}  // namespace

std::string toHex(const std::uint8_t* bytes, std::size_t count) {
  // Each byte gives two uppercase digits, high nibble first: 0x0E becomes "0E".
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

ModuleModel::Match ModuleModel::classify(std::size_t& length, std::string& why) const {
  // `receive` calls this only while `pending_` is non-empty, so `front()` has a byte.
  const std::uint8_t first = pending_.front();
  if (first == kVersionQuery[0] || first == kBootQuery[0]) {
    const bool version = first == kVersionQuery[0];
    length = version ? kVersionQuery.size() : kBootQuery.size();
    // A wrong byte anywhere in the part received makes the start invalid at once, without waiting
    // for the full query length.
    if (!(version ? agrees(pending_, kVersionQuery) : agrees(pending_, kBootQuery))) {
      why = "not a query";
      return Match::Invalid;
    }
    if (pending_.size() < length) return Match::Incomplete;
    return version ? Match::Version : Match::Boot;
  }
  if (first != kFrameStart) {
    why = "no command starts with this byte";
    return Match::Invalid;
  }
  // The header cannot be checked until all 15 bytes are in.
  if (pending_.size() < kHeaderSize) return Match::Incomplete;
  FrameHeader header;
  why = readFrameHeader(pending_.data(), header);
  if (!why.empty()) {
    why = "malformed frame command (" + why + ")";
    return Match::Invalid;
  }
  // The total is header plus data: a header with `dataCount` 20 makes the command 35 bytes, and
  // the command stays Incomplete until all 35 are pending.
  length = kHeaderSize + static_cast<std::size_t>(header.dataCount);
  return pending_.size() < length ? Match::Incomplete : Match::Frame;
}

void ModuleModel::react(Match match, std::size_t length, ModelOutput& out) {
  if (match == Match::Frame) {
    out.frames.emplace_back(pending_.begin(),
                            pending_.begin() + static_cast<std::ptrdiff_t>(length));
    FrameHeader header;
    // The header is still at the front of `pending_`, because the erase comes last. `classify`
    // already accepted it, so the returned text is not needed.
    readFrameHeader(pending_.data(), header);
    // Without its application the module has nothing that could key a frame.
    if (!options_.silent && !options_.noAck && !options_.noApp) {
      // The acknowledgement is delayed by the frame's time on air, counted from the command's last
      // byte, unless `instant` asks for it at once.
      out.replies.push_back({{kAck}, options_.instant ? 0 : header.timeOnAirMicros()});
    }
  } else if (!options_.silent && match == Match::Boot) {
    out.replies.push_back({{static_cast<std::uint8_t>(options_.bootVersion)}, 0});
  } else if (!options_.silent && match == Match::Version) {
    if (options_.noApp) {
      out.replies.push_back({{0xC0, 0xDE, 0xDD, 0x87}, 0});
    } else {
      out.replies.push_back({{0xF8, static_cast<std::uint8_t>(options_.appMajor),
                              static_cast<std::uint8_t>(options_.appMinor)},
                             0});
    }
  }
  // The command's bytes are removed for every match, including those that got no reply because of
  // `silent`.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(length));
}

void ModuleModel::setAside(std::size_t count) {
  setAside_.insert(setAside_.end(), pending_.begin(),
                   pending_.begin() + static_cast<std::ptrdiff_t>(count));
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

void ModuleModel::reportSetAside(ModelOutput& out) {
  if (setAside_.empty()) return;
  // Bytes 33 44 set aside as "no command starts with this byte" give "no command starts with this
  // byte, ignored: 3344".
  out.complaints.push_back(setAsideWhy_ +
                           ", ignored: " + toHex(setAside_.data(), setAside_.size()));
  setAside_.clear();
  setAsideWhy_.clear();
}

void ModuleModel::receive(std::uint8_t byte, ModelOutput& out) {
  pending_.push_back(byte);
  while (!pending_.empty()) {
    std::size_t length = 0;
    std::string why;
    const Match match = classify(length, why);
    if (match == Match::Incomplete) return;
    if (match == Match::Invalid) {
      // Only the first byte is dropped: the next command may already have begun behind it.
      if (setAside_.empty()) setAsideWhy_ = why;
      setAside(1);
      continue;
    }
    // The complaint goes into `out` before the reply of the command that ended the run.
    reportSetAside(out);
    react(match, length, out);
  }
}

void ModuleModel::lineIdle(ModelOutput& out) {
  if (!pending_.empty()) {
    // The unfinished command joins any bytes already set aside and is reported with them.
    if (setAside_.empty()) setAsideWhy_ = "unfinished command";
    setAside(pending_.size());
  }
  reportSetAside(out);
}

}  // namespace sorvan::dovosim
