#include "core/frame/FrameEncoder.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/frame/DurationText.h"
#include "core/text/IntText.h"

namespace sorvan::frame {
namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();

// The BitString under construction. Past the frame limit only the count goes on, so a huge
// repeat count costs neither time nor memory; such a frame is refused as too long anyway.
class BitBuilder {
 public:
  BitBuilder() { bits_.reserve(kMaxFrameBits + 40); }
  const std::string& bits() const { return bits_; }
  std::int64_t count() const { return count_; }
  char last() const { return bits_.empty() ? '0' : bits_.back(); }

  void append(std::string_view piece) {
    if (bits_.size() <= kMaxFrameBits) bits_ += piece;
    if (count_ < kMaxCount - 2) count_ += static_cast<std::int64_t>(piece.size());
  }

  void appendRepeated(std::string_view piece, std::int64_t times) {
    if (piece.empty() || times <= 0) return;
    if (piece.size() == 1 && bits_.size() <= kMaxFrameBits) {
      const auto room = static_cast<std::int64_t>(kMaxFrameBits + 1 - bits_.size());
      bits_.append(static_cast<size_t>(std::min(times, room)), piece.front());
    } else {
      for (std::int64_t i = 0; i < times && bits_.size() <= kMaxFrameBits; ++i) bits_ += piece;
    }
    const auto len = static_cast<std::int64_t>(piece.size());
    const std::int64_t added = times > kMaxCount / len ? kMaxCount : times * len;
    count_ = count_ > kMaxCount - added ? kMaxCount : count_ + added;
  }

 private:
  std::string bits_;
  std::int64_t count_ = 0;
};

struct Field {
  char mode = 0;
  std::string_view text;  // the field as written, for messages
  std::string_view valueText;
  std::string binary;
  std::int32_t nbits = 0;
};

// A field as quoted in a message: at most 40 characters, so a huge one stays readable.
std::string shown(std::string_view field) {
  constexpr size_t kShown = 40;
  if (field.size() <= kShown) return std::string(field);
  return std::string(field.substr(0, kShown)) + "...";
}

bool isMode(char c) {
  return c == 'S' || c == 'N' || c == 'M' || c == 'I' || c == 'R';
}

bool isBinary(std::string_view s) {
  return s.find_first_not_of("01") == std::string_view::npos;
}

// Converts the value text into binary digits by its basis; false and a message when it is
// not a number of that basis.
bool readValue(char basis, Field& field, std::string& message) {
  if (basis == 'b') {
    if (isBinary(field.valueText)) {
      field.binary = field.valueText;
      return true;
    }
    message = "Binary value may hold only 0 and 1: " + shown(field.text);
    return false;
  }
  const auto v = basis == 'h' ? text::toInt64("0x" + std::string(field.valueText))
                              : text::toInt64(field.valueText);
  if (!v) {
    message = "Value is not a number: " + shown(field.text);
    return false;
  }
  field.binary = toBinaryText(*v);
  return true;
}

// Reads the field at the start of `rest`; on error sets `message`. Returns the length of the
// field (through its first ')') on success, 0 on error.
size_t readField(std::string_view rest, Field& field, std::string& message) {
  field.mode = rest.front();
  if (!isMode(field.mode)) {
    message = "Type missing (S, R, N, M or I)";
    return 0;
  }
  const size_t open = rest.find('(');  // there is one: the caller looked
  const size_t close = rest.find(')');
  if (close == std::string_view::npos) {
    message = "Closing ')' missing: " + shown(rest);
    return 0;
  }
  field.text = rest.substr(0, close + 1);
  const char basis = rest[close - 1];
  if (basis != 'b' && basis != 'd' && basis != 'h') {
    message = "Basis missing (b, d or h)";
    return 0;
  }
  if (field.mode == 'R' && basis != 'b') {
    message = "The Repetition mode is possible only with a binary value";
    return 0;
  }
  // Strictly between '(' and ')', without the basis letter; empty when ')' comes first.
  field.valueText = close > open + 1 ? rest.substr(open + 1, close - open - 2) : "";
  if (!readValue(basis, field, message)) return 0;
  if (open < 2) {
    message = "Number of bits missing";
    return 0;
  }
  const auto nbits = text::toInt32(rest.substr(1, open - 1));
  if (!nbits) {
    message = "Number of bits is not a number: " + shown(field.text);
    return 0;
  }
  field.nbits = *nbits;
  if (field.mode != 'R' && (field.nbits < 1 || field.nbits > 32)) {
    message = "Number of bits must be in [1..32] interval";
    return 0;
  }
  return close + 1;
}

void appendDigit(char mode, char digit, BitBuilder& out) {
  const bool zero = digit == '0';
  switch (mode) {
    case 'N':
      out.append(std::string_view(&digit, 1));
      break;
    case 'M':
      out.append(zero ? "10" : "01");
      break;
    case 'I':
      out.append(zero ? "01" : "10");
      break;
    default: {  // 'S': a level change at every symbol start, another mid-'0'
      const bool high = out.last() == '1';
      out.append(zero ? (high ? "01" : "10") : (high ? "00" : "11"));
    }
  }
}

// Non-R fields: the value fitted to Nbits digits (leading zeros added, or only the rightmost
// Nbits digits kept), most significant first.
void appendField(const Field& field, BitBuilder& out) {
  if (field.mode == 'R') {
    out.appendRepeated(field.valueText, field.nbits);
    return;
  }
  const auto width = static_cast<size_t>(field.nbits);
  const std::string_view binary = field.binary;
  for (size_t i = binary.size(); i < width; ++i) appendDigit(field.mode, '0', out);
  const size_t kept = std::min(width, binary.size());
  for (char digit : binary.substr(binary.size() - kept)) appendDigit(field.mode, digit, out);
}

EncodeResult failure(std::string message) {
  EncodeResult r;
  r.message = std::move(message);
  return r;
}

}  // namespace

std::string toBinaryText(std::int64_t value) {
  if (value <= 0) return {};
  const auto bits = static_cast<std::uint64_t>(value);
  const int width = std::bit_width(bits);
  std::string digits(static_cast<size_t>(width), '0');
  for (int i = 0; i < width; ++i) {
    if ((bits >> i) & 1) digits[static_cast<size_t>(width - 1 - i)] = '1';
  }
  return digits;
}

std::string bitsToHex(std::string_view bits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(bits.size() / 4 + 1);
  for (size_t i = 0; i < bits.size(); i += 4) {
    int nibble = 0;
    for (size_t j = i; j < i + 4; ++j) nibble = nibble * 2 + (j < bits.size() && bits[j] != '0');
    hex += kDigits[nibble];
  }
  return hex;
}

EncodeResult encodeFrame(std::string_view content, std::string_view bitItemText, int settleIndex) {
  std::string rest;
  rest.reserve(content.size());
  for (char c : content) {
    if (c != ' ') rest += c;
  }
  BitBuilder out;
  std::string_view unread = rest;
  while (unread.find('(') != std::string_view::npos) {
    Field field;
    std::string message;
    const size_t length = readField(unread, field, message);
    if (length == 0) return failure(std::move(message));
    appendField(field, out);
    unread.remove_prefix(length);
  }

  EncodeResult r;
  r.bitCount = out.count();
  r.usedText = std::to_string(r.bitCount) + " of 600";
  if (r.bitCount > kMaxFrameBits) {
    r.tooLong = true;
    r.message = "Frame too long";
    return r;
  }
  const auto duration = durationText(r.bitCount, bitItemText, settleIndex < 0 ? 0 : settleIndex);
  if (!duration) {
    r.message = "No bit duration selected";
    return r;
  }
  std::string padded = out.bits();
  padded.append((8 - padded.size() % 8) % 8, '0');
  r.frameHex = bitsToHex(padded);
  r.bitString = out.bits();
  r.durationText = *duration;
  r.ok = true;
  return r;
}

}  // namespace sorvan::frame
