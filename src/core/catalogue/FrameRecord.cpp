#include "core/catalogue/FrameRecord.h"

#include <array>
#include <optional>

#include "core/frame/ModuleCommand.h"
#include "core/frame/ValueLists.h"
#include "core/text/IntText.h"
#include "core/text/Substring.h"

namespace sorvan::catalogue {
namespace {

using frame::ValueList;

// An index as exactly four upper-case hex digits; one that cannot be written so (no
// selection) is written as item 0, so the field keeps its 23 characters.
std::string indexHex(int index) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  if (index < 0 || index > 0xFFFF) index = 0;
  std::string text(4, '0');
  for (int i = 3; i >= 0; --i, index >>= 4) text[static_cast<size_t>(i)] = kDigits[index & 15];
  return text;
}

// Hexadecimal value of a piece of a record, read as "0x" + piece.
std::optional<int> hexValue(std::string_view piece) {
  const auto v = text::toInt32("0x" + std::string(piece));
  if (!v) return std::nullopt;
  return *v;
}

// 1-based positions of the markers "!1!" .. "!5!", 0 when absent. Each is looked for after
// the marker before it, so the "!" of a marker never counts twice: "!3!4!4!" holds the bit
// index 4, "!3!5!4!" the index 5 and "!1!2!2!" the content "2" (by first occurrences they
// would read as empty or shifted fields). Records without such collisions read as by the
// first occurrence of each marker.
std::array<long, 6> markerPositions(std::string_view record) {
  std::array<long, 6> at{};
  size_t from = record.size() >= 2 ? 2 : record.size();  // after the kind prefix
  for (size_t k = 1; k <= 5; ++k) {
    const char marker[] = {'!', static_cast<char>('0' + k), '!', '\0'};
    const size_t found = record.find(marker, from);
    if (found == std::string_view::npos) continue;
    at[k] = static_cast<long>(found) + 1;
    from = found + 3;
  }
  return at;
}

std::optional<CommandBytes> commandBytes(std::string_view record) {
  if (text::pos("!4!", record) == 0 || text::pos("!5!", record) == 0) return std::nullopt;
  // Markers are taken in order: with the first "!5!" of the record, a bit index of 5
  // ("!3!5!4!") would leave no command text at all.
  const std::string digits = frameRecordField(record, 4);
  const std::size_t count = digits.size() / 2;
  if (count == 0 || count > kMaxCommandBytes) return std::nullopt;
  CommandBytes bytes;
  bytes.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = text::hexDigitValue(digits[2 * i]);
    const int low = text::hexDigitValue(digits[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

int inList(ValueList list, int index) {
  return index >= 0 && index < frame::itemCount(list) ? index : -1;
}

// Reads the record step by step into `view`, stopping with view.error at the first step that
// cannot be done.
class RecordReader {
 public:
  RecordReader(std::string_view record, FrameRecordView& view) : record_(record), view_(view) {}

  void run() {
    if (record_.empty()) return fail("Bad frame record: the record is empty");
    frame::FrameSettings& s = view_.settings;
    s.name = field(0);
    done(FrameRecordStep::Name);
    s.content = field(1);
    done(FrameRecordStep::Content);
    if (!readBitIndex()) return;
    f4_ = field(4);
    if (f4_.empty()) return fail("Bad frame record: the module command text is empty");
    if (f4_.front() == '?') return;
    if (readModulation() && readParasites()) readSettle();
  }

 private:
  std::string field(int k) const { return frameRecordField(record_, k); }

  void done(FrameRecordStep step) { view_.stepsDone = static_cast<int>(step); }
  void fail(std::string message) { view_.error = std::move(message); }

  bool readBitIndex() {
    const std::string f3 = field(3);
    const auto index = text::toInt32(f3);
    if (!index) {
      fail("Bad frame record: the bit duration index is not a number: \"" + f3 + "\"");
      return false;
    }
    view_.settings.bitIndex = inList(ValueList::Bit, *index);
    done(FrameRecordStep::BitIndex);
    if (view_.settings.bitIndex < 0) {
      fail("Bad frame record: the bit duration index " + f3 + " is not in the list");
      return false;
    }
    return true;
  }

  bool readModulation() {
    const auto flags = hexValue(text::copy(f4_, 3, 2));
    if (!flags) {
      fail("Bad frame record: the module command text is not hexadecimal");
      return false;
    }
    view_.settings.fsk = (*flags & 1) != 0;
    view_.settings.ask = (*flags & 2) != 0;
    done(FrameRecordStep::Modulation);
    return true;
  }

  bool readCheck(size_t position, char letter, bool& checked, FrameRecordStep step) {
    if (f2_.size() < position) {
      fail("Bad frame record: the parasites field is too short");
      return false;
    }
    checked = f2_[position - 1] == letter;
    done(step);
    return true;
  }

  bool readIndex(long from, ValueList list, int& index, FrameRecordStep step) {
    const auto value = hexValue(text::copy(f2_, from, 4));
    if (!value) {
      fail("Bad frame record: a parasite index is not hexadecimal");
      return false;
    }
    index = inList(list, *value);
    done(step);
    return true;
  }

  bool readParasites() {
    f2_ = field(2);
    frame::FrameSettings& s = view_.settings;
    using Step = FrameRecordStep;
    return readCheck(1, 'B', s.bounce, Step::BounceCheck) &&
           readIndex(2, ValueList::Bounce, s.bounceIndex, Step::BounceIndex) &&
           readCheck(6, 'J', s.jitter, Step::JitterCheck) &&
           readIndex(7, ValueList::Jitter, s.jitterIndex, Step::JitterIndex) &&
           readCheck(11, 'G', s.glitch, Step::GlitchCheck) &&
           readIndex(12, ValueList::GlitchBit, s.glitchBitIndex, Step::GlitchBit) &&
           readIndex(16, ValueList::GlitchAfter, s.glitchAfterIndex, Step::GlitchAfter) &&
           readIndex(20, ValueList::GlitchDuring, s.glitchDuringIndex, Step::GlitchDuring);
  }

  void readSettle() {
    const auto word = hexValue(text::copy(f4_, 5, 4));
    if (!word) return fail("Bad frame record: the module command text is not hexadecimal");
    view_.settings.settleIndex = inList(ValueList::Settle, (*word - 257) / 100);
    done(FrameRecordStep::Settle);
  }

  std::string_view record_;
  FrameRecordView& view_;
  std::string f2_;
  std::string f4_;
};

}  // namespace

std::string parasitesField(const frame::FrameSettings& s) {
  return std::string(1, s.bounce ? 'B' : 'b') + indexHex(s.bounceIndex) + (s.jitter ? 'J' : 'j') +
         indexHex(s.jitterIndex) + (s.glitch ? 'G' : 'g') + indexHex(s.glitchBitIndex) +
         indexHex(s.glitchAfterIndex) + indexHex(s.glitchDuringIndex);
}

FrameRecordBuild buildFrameRecord(const frame::FrameSettings& settings, std::int32_t frameBits,
                                  std::string_view frameHex) {
  FrameRecordBuild r;
  // A record is one line of a catalogue file: a line break would split the entry.
  if ((settings.name + settings.content).find_first_of("\r\n") != std::string::npos) {
    r.message = "A frame name or content cannot hold a line break";
    return r;
  }
  frame::ModuleCommandResult command = frame::buildModuleCommand(settings, frameBits, frameHex);
  if (!command.ok) {
    r.message = std::move(command.message);
    return r;
  }
  std::string record = "T:" + settings.name + "!1!" + settings.content + "!2!" +
                       parasitesField(settings) + "!3!" + std::to_string(settings.bitIndex) +
                       "!4!" + command.text + "!5!";
  // Fields are found by their markers: a name or content that holds one, or ends so that it
  // completes the marker after it ("x!2" + "!2!"), would read back cut and shift the rest.
  if (frameRecordField(record, 0) != settings.name ||
      frameRecordField(record, 1) != settings.content) {
    r.message = "A frame name or content cannot hold a marker text (!1! to !5!)";
    return r;
  }
  r.command = std::move(command.text);
  r.record = std::move(record);
  r.ok = true;
  return r;
}

std::string frameRecordField(std::string_view record, int k) {
  if (k < 0 || k > 4) return {};
  const std::array<long, 6> at = markerPositions(record);
  if (k == 0) return text::copy(record, 3, at[1] - 3);
  const long p = at[static_cast<size_t>(k)];
  return text::copy(record, p + 3, at[static_cast<size_t>(k + 1)] - p - 3);
}

FrameRecordView readFrameRecord(std::string_view record) {
  FrameRecordView view;
  view.settings.bitIndex = -1;
  view.settings.settleIndex = -1;
  RecordReader(record, view).run();
  view.command = commandBytes(record);
  return view;
}

}  // namespace sorvan::catalogue
