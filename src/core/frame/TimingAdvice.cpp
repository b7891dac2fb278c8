#include "core/frame/TimingAdvice.h"

#include "core/frame/FrameParameters.h"
#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

// An item's value without its leading blanks, with the micro-second unit (0xB5 is the micro
// sign in Windows-1252).
std::string microseconds(ValueList list, int index) {
  std::string text = itemText(list, index);
  text.erase(0, text.find_first_not_of(' '));
  return text + "\xB5s";
}

bool leavesNoTime(const FrameSettings& settings) {
  return computeFrameParameters(settings, 0, {}).remaining < 0;
}

// The first bit-duration index from `from` on, going by `step`, at which the timing fits.
std::optional<int> firstFitting(const FrameSettings& settings, int from, int step) {
  for (int index = from; index >= 0 && index < itemCount(ValueList::Bit); index += step) {
    if (timingFits(settings, index)) return index;
  }
  return std::nullopt;
}

// The settings that take time from the bit.
std::string timeTakers(const FrameSettings& s) {
  std::string text;
  if (s.bounce) text = "bounce " + microseconds(ValueList::Bounce, s.bounceIndex);
  if (s.glitch) {
    if (!text.empty()) text += " and ";
    text += "a glitch after " + microseconds(ValueList::GlitchAfter, s.glitchAfterIndex) +
            " during " + microseconds(ValueList::GlitchDuring, s.glitchDuringIndex);
  }
  return text.empty() ? "no bounce or glitch" : text;
}

}  // namespace

bool timingFits(const FrameSettings& settings, int bitIndex) {
  FrameSettings at = settings;
  at.bitIndex = bitIndex;
  return !checkTiming(computeFrameParameters(at, 0, {}));
}

std::optional<TimingFix> timingFix(const FrameSettings& settings) {
  const int bit = settings.bitIndex;
  if (bit < 0 || bit >= itemCount(ValueList::Bit) || timingFits(settings, bit)) {
    return std::nullopt;
  }
  TimingFix fix;
  fix.bitTooShort = leavesNoTime(settings);
  // Towards longer bits when the bit is too short, towards shorter ones when it is too long.
  const int step = fix.bitTooShort ? 1 : -1;
  const int end = fix.bitTooShort ? 0 : itemCount(ValueList::Bit) - 1;
  fix.bitIndex = firstFitting(settings, end, step);
  fix.endOfList = true;
  // The check has gaps: a shorter bit may fit where this one is too short. The user then
  // wants the next one in the direction that helps.
  if (fix.bitIndex && (*fix.bitIndex - bit) * step < 0) {
    if (const auto next = firstFitting(settings, bit + step, step)) {
      fix.bitIndex = next;
      fix.endOfList = false;
    }
  }
  return fix;
}

std::string timingAdvice(const FrameSettings& settings) {
  const std::optional<TimingFix> fix = timingFix(settings);
  if (!fix) return {};
  std::string line = "The bit duration (" + microseconds(ValueList::Bit, settings.bitIndex) +
                     ") is too " + (fix->bitTooShort ? "short" : "long") + " with " +
                     timeTakers(settings) + "; ";
  if (!fix->bitIndex) return line + "no bit duration of the list fits.";
  const char* which = fix->endOfList
                          ? (fix->bitTooShort ? "the shortest" : "the longest")
                          : (fix->bitTooShort ? "the next longer one" : "the next shorter one");
  return line + which + " that fits is " + microseconds(ValueList::Bit, *fix->bitIndex) + ".";
}

}  // namespace sorvan::frame
