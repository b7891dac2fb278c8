#pragma once
// The frame record ("T:" name "!1!" content "!2!" parasites "!3!" bit index "!4!" command
// "!5!"): building it from the frame panel's settings and reading it back into them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frame/FrameSettings.h"

namespace sorvan::catalogue {

// The 23-character parasites field, e.g. "B0003j0000G000100040006".
std::string parasitesField(const frame::FrameSettings& settings);

struct FrameRecordBuild {
  bool ok = false;
  std::string record;   // the whole record when ok
  std::string command;  // its module command text (field 4) when ok
  std::string message;  // the refusal (timing check or a field out of range) when !ok
};

// Must follow a successful encoding of settings.content: frameBits and frameHex are its
// results.
FrameRecordBuild buildFrameRecord(const frame::FrameSettings& settings, std::int32_t frameBits,
                                  std::string_view frameHex);

// The steps of showing a frame record in the frame panel, in the order they are applied.
enum class FrameRecordStep : int {
  Name = 1,      // the name field
  Content,       // the content field
  BitIndex,      // the bit-duration list (then the baud-rate labels)
  Modulation,    // FSK, then ASK, from the flags
  BounceCheck,   // the bounce box
  BounceIndex,   // the bounce list
  JitterCheck,   // the jitter box
  JitterIndex,   // the jitter list
  GlitchCheck,   // the glitch box
  GlitchBit,     // the glitch-bit list
  GlitchAfter,   // the glitch-after list
  GlitchDuring,  // the glitch-during list
  Settle,        // the settle-time list
};

// The largest frame command a transmission carries (its byte buffer).
inline constexpr std::size_t kMaxCommandBytes = 256;

using CommandBytes = std::vector<std::uint8_t>;

// A frame record read once, for showing and for sending.
// Showing: the caller applies the steps 1..stepsDone in order; when error is not empty, it
// reports it after them and leaves the other controls as they were. A record whose field 4
// starts with '?' stops after BitIndex without error. Indexes outside their list are -1 (no
// selection).
// Sending: `command` holds the module command's bytes, read independently of the steps, so a
// record that cannot be shown whole may still be sent, as it always could.
struct FrameRecordView {
  frame::FrameSettings settings;  // name, content, bitIndex, modulation, parasites, settle
  int stepsDone = 0;
  std::string error;  // Windows-1252; empty when every step up to the last one applies
  // The bytes between the first "!4!" and the first "!5!" (markers in order), two hexadecimal
  // digits each, an odd last digit ignored. None when a marker is missing, no whole byte is
  // there, a pair is not hexadecimal or there are more than kMaxCommandBytes: a transmission
  // refuses such a record with "Bad syntax".
  std::optional<CommandBytes> command;

  bool done(FrameRecordStep step) const { return stepsDone >= static_cast<int>(step); }
  bool ok() const { return error.empty(); }
};

FrameRecordView readFrameRecord(std::string_view record);

// Piece `k` of a frame record: 0 the name, 1 the content, 2 the parasites, 3 the bit index,
// 4 the module command text. Markers are found in order, each after the one before, so a
// one-character field cannot complete a marker: "!3!5!4!0E...!5!" gives the command text,
// where the first "!5!" of the record would give an empty one. Otherwise the same as
// text::fieldBetween with the markers "!k!" and "!k+1!".
std::string frameRecordField(std::string_view record, int k);

}  // namespace sorvan::catalogue
