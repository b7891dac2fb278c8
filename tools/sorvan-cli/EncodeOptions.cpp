/*
 * Parses encode's arguments by hand into FrameSettings, starting from the defaults. Each argument
 * is either a modulation flag, a value option that consumes the next argument, "--", or the
 * content. The loop stops at the first problem, which is left in `out.error`. A list value is
 * stored as the index findItem gives for it.
 */
#include "EncodeOptions.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/frame/ValueLists.h"
#include "core/text/Cp1252.h"

namespace sorvan::cli {
namespace {

using frame::ValueList;

std::optional<int> listIndex(ValueList list, const std::string& value, const std::string& option,
                             std::string& error) {
  const int index = frame::findItem(list, value);
  if (index < 0) {
    error = option + " " + value + ": not in list";
    return std::nullopt;
  }
  return index;
}

std::vector<std::string> splitCommas(const std::string& text) {
  // Starting with one empty part means "" gives one part and "a,,b" gives three with an empty
  // middle; "9,6.0,1.0" gives "9", "6.0" and "1.0".
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

bool applyGlitch(const std::string& value, frame::FrameSettings& s, std::string& error) {
  const auto parts = splitCommas(value);
  if (parts.size() != 3) {
    error = "--glitch " + value + ": expected BIT,AFTER,DURING";
    return false;
  }
  const auto bit = listIndex(ValueList::GlitchBit, parts[0], "--glitch BIT", error);
  // Each later lookup runs only when the one before it succeeded, so `error` keeps the first
  // refusal and `during` is empty whenever any of the three failed; that is why only `during` is
  // tested.
  const auto after =
      bit ? listIndex(ValueList::GlitchAfter, parts[1], "--glitch AFTER", error) : std::nullopt;
  const auto during =
      after ? listIndex(ValueList::GlitchDuring, parts[2], "--glitch DURING", error) : std::nullopt;
  if (!during) return false;
  s.glitch = true;
  s.glitchBitIndex = *bit;
  s.glitchAfterIndex = *after;
  s.glitchDuringIndex = *during;
  return true;
}

// Applies one option with its value; false with `error` set when it cannot.
bool applyValueOption(const std::string& option, const std::string& value, frame::FrameSettings& s,
                      std::string& error) {
  if (option == "--name") {
    s.name = text::utf8ToCp1252(value);
    return true;
  }
  if (option == "--glitch") return applyGlitch(value, s, error);
  struct Target {
    std::string_view option;
    ValueList list;
    int frame::FrameSettings::*index;
    bool frame::FrameSettings::*box;
  };
  // Bounce and jitter also switch on their box flag; bit and settle have no box, shown by the null
  // member pointer.
  static const Target kTargets[] = {
      {"--bit", ValueList::Bit, &frame::FrameSettings::bitIndex, nullptr},
      {"--settle", ValueList::Settle, &frame::FrameSettings::settleIndex, nullptr},
      {"--bounce", ValueList::Bounce, &frame::FrameSettings::bounceIndex,
       &frame::FrameSettings::bounce},
      {"--jitter", ValueList::Jitter, &frame::FrameSettings::jitterIndex,
       &frame::FrameSettings::jitter},
  };
  for (const Target& t : kTargets) {
    if (t.option != option) continue;
    const auto index = listIndex(t.list, value, option, error);
    if (!index) return false;
    s.*(t.index) = *index;
    if (t.box) s.*(t.box) = true;
    return true;
  }
  error = "unknown option " + option;
  return false;
}

bool takesValue(const std::string& option) {
  for (const char* o : {"--bit", "--settle", "--bounce", "--jitter", "--glitch", "--name"}) {
    if (option == o) return true;
  }
  return false;
}

frame::FrameSettings defaults() {
  frame::FrameSettings s;
  s.name = "NewFrame";
  s.bitIndex = 0;
  s.settleIndex = 0;
  s.ask = true;
  return s;
}

}  // namespace

EncodeOptions parseEncodeOptions(const Args& args) {
  EncodeOptions out;
  out.settings = defaults();
  std::optional<std::string> content;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size() && out.error.empty(); ++i) {
    const std::string& arg = args[i];
    // An argument counts as content when options have ended, when it is shorter than two
    // characters (so "-" alone is content), or when it does not start with '-'. A second content
    // records the error, still replaces the first, and ends the loop.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (content) {
        out.error = "more than one CONTENT: \"" + arg + "\" (put '--' before a content)";
      }
      content = text::utf8ToCp1252(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--ask" || arg == "--fsk") {
      // Of --ask and --fsk, the last one given wins, and each clears the other.
      out.settings.ask = arg == "--ask";
      out.settings.fsk = arg == "--fsk";
    } else if (!takesValue(arg)) {
      out.error = "unknown option " + arg;
    } else if (i + 1 >= args.size()) {
      out.error = "missing value for " + arg;
    } else {
      // The false return can be ignored because applyValueOption then sets out.error, which ends
      // the loop.
      applyValueOption(arg, args[++i], out.settings, out.error);
    }
  }
  if (out.error.empty() && !content) out.error = "missing CONTENT";
  if (content) out.settings.content = *content;
  return out;
}

}  // namespace sorvan::cli
