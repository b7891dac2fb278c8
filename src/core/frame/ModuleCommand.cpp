/*
 * Turns the panel settings and an encoded frame into the module command text, or into a refusal
 * message. buildModuleCommand first checks that every list in use has a valid selection. It then
 * computes the parameters and runs the timing check, adding a line of advice to a timing refusal.
 * Last, layOutModuleCommand writes "0E", each header field as fixed-width upper-case hex in a set
 * order, and then frameHex. A failure at any step returns ok = false with a message, and the later
 * steps do not run.
 */
#include "core/frame/ModuleCommand.h"

#include "core/frame/TimingAdvice.h"
#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

struct HeaderField {
  const char* what;
  int value;
  int digits;
};

// Fills digits from the right, taking the low nibble and shifting by four each time. A value wider
// than `digits` silently loses its high digits (0x1A3 with 2 digits gives "A3"), which is why the
// caller checks the range first.
std::string hexDigits(int value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4)
    text[static_cast<size_t>(i)] = kDigits[value & 15];
  return text;
}

// Two hex digits hold one byte and four hold two; only these two widths occur in the header.
std::string fieldRange(int digits) {
  return digits == 2 ? "0 to 255" : "0 to 65535";
}

// A parasite that is switched on needs an item of its list.
std::optional<std::string> missingSelection(const FrameSettings& s) {
  struct Check {
    bool on;
    int index;
    ValueList list;
  };
  // A settle list without selection (-1) counts as 0.0 ms; any other index must be an item.
  const Check checks[] = {{true, s.bitIndex, ValueList::Bit},
                          {s.settleIndex >= 0, s.settleIndex, ValueList::Settle},
                          {s.bounce, s.bounceIndex, ValueList::Bounce},
                          {s.jitter, s.jitterIndex, ValueList::Jitter},
                          {s.glitch, s.glitchBitIndex, ValueList::GlitchBit},
                          {s.glitch, s.glitchAfterIndex, ValueList::GlitchAfter},
                          {s.glitch, s.glitchDuringIndex, ValueList::GlitchDuring}};
  // The first failing check in array order gives the message, so a missing bit duration is
  // reported before any parasite list.
  for (const Check& c : checks) {
    if (c.on && (c.index < 0 || c.index >= itemCount(c.list))) {
      return "No item selected in " + std::string(listNameInMessages(c.list));
    }
  }
  return std::nullopt;
}

}  // namespace

ModuleCommandResult layOutModuleCommand(const FrameParameters& p, std::string_view frameHex) {
  // Array order is the byte order of the header: three four-digit fields and eight two-digit ones
  // make the 14 bytes after "0E".
  const HeaderField fields[] = {{"flags", p.flags, 2},
                                {"settle word", p.settleWord, 4},
                                {"last bit", p.lastBitWord, 4},
                                {"bounce code", p.bounceCode, 2},
                                {"glitch bit", p.glitchBitWord, 4},
                                {"after code", p.afterCode, 2},
                                {"during code", p.duringCode, 2},
                                {"tail count", p.tailCount, 2},
                                {"jitter code", p.jitterCode, 2},
                                {"tail mask", p.tailMask, 2},
                                {"data count", p.dataCount, 2}};
  ModuleCommandResult r;
  r.parameters = p;
  std::string text = "0E";
  for (const HeaderField& f : fields) {
    // A value wider than its field would shift every later byte of the command.
    if (f.value < 0 || f.value >= (1 << (4 * f.digits))) {
      r.message = "Frame parameter out of range: " + std::string(f.what) + " " +
                  std::to_string(f.value) + " (" + fieldRange(f.digits) + ")";
      return r;
    }
    text += hexDigits(f.value, f.digits);
  }
  // frameHex is appended unchecked; dataCount was derived from its length.
  text += frameHex;
  r.text = std::move(text);
  r.ok = true;
  return r;
}

ModuleCommandResult buildModuleCommand(const FrameSettings& settings, std::int32_t frameBits,
                                       std::string_view frameHex) {
  // A missing selection is refused before any parameter is computed, so r.parameters keeps its
  // default zeros.
  if (auto missing = missingSelection(settings)) {
    ModuleCommandResult r;
    r.message = std::move(*missing);
    return r;
  }
  const FrameParameters params = computeFrameParameters(settings, frameBits, frameHex);
  if (auto refused = checkTiming(params)) {
    ModuleCommandResult r;
    // A timing refusal still returns the computed parameters, so the caller can see R and the tail
    // count.
    r.parameters = params;
    // The refusal alone does not say what to change; one more line does.
    const std::string advice = timingAdvice(settings);
    // The advice is empty when timingFix finds nothing to suggest, and the message is then the
    // refusal alone.
    r.message = advice.empty() ? std::move(*refused) : *refused + "\n" + advice;
    return r;
  }
  // Passing the timing check does not guarantee success, because the layout can still refuse a
  // field that is out of range.
  return layOutModuleCommand(params, frameHex);
}

}  // namespace sorvan::frame
