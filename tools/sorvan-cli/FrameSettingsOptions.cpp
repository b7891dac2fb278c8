/*
 * Declares the frame panel's settings as command-line options and turns what was parsed into
 * FrameSettings. declareFrameSettings binds each list value straight to its item index in
 * `line.settings` through a transform and keeps the option handles in `line`. settleFrameSettings
 * must run after parsing: it derives the modulation, bounce, jitter and glitch flags from which
 * options were given. It also converts name and content to Windows-1252. The glitch text is
 * checked by a validator at parse time and read again when settling.
 */
#include "FrameSettingsOptions.h"

#include <optional>
#include <sstream>
#include <vector>

#include "common/OptionChecks.h"
#include "core/frame/ValueLists.h"
#include "core/text/Cp1252.h"

namespace sorvan::cli {
namespace {

using frame::ValueList;

constexpr const char* kGlitchLists = "BIT,AFTER,DURING";

struct GlitchItems {
  int bit = 0, after = 0, during = 0;
};

// The three items of a --glitch value, or the refusal of the first that is wrong.
std::optional<GlitchItems> readGlitch(const std::string& value, std::string& refused) {
  std::vector<std::string> parts;
  std::istringstream split(value);
  for (std::string part; std::getline(split, part, ',');) parts.push_back(part);
  // getline drops a trailing empty field, so one is added back: "9,6.0," then has three parts and
  // its last, empty item is refused as an item instead of as a wrong count. An empty value gives
  // no parts and is refused for its count.
  if (!value.empty() && value.back() == ',') parts.emplace_back();
  if (parts.size() != 3) {
    refused = tools::refusal(value, kGlitchLists, "three list items separated by commas");
    return std::nullopt;
  }
  const struct {
    ValueList list;
    const char* what;
    int GlitchItems::*index;
  } kParts[] = {{ValueList::GlitchBit, "a glitch bit", &GlitchItems::bit},
                {ValueList::GlitchAfter, "a time after the bit's start", &GlitchItems::after},
                {ValueList::GlitchDuring, "a glitch length", &GlitchItems::during}};
  GlitchItems items;
  // Items are checked in order; the first wrong one sets `refused` and ends the reading.
  for (std::size_t i = 0; i < 3; ++i) {
    const int index = tools::listItemIndex(kParts[i].list, parts[i], kParts[i].what, refused);
    if (index < 0) return std::nullopt;
    items.*(kParts[i].index) = index;
  }
  return items;
}

CLI::Validator glitchItems() {
  return CLI::Validator(
      [](std::string& value) {
        std::string refused;
        readGlitch(value, refused);
        return refused;
      },
      std::string());
}

std::string listHelp(const std::string& what, ValueList list) {
  return what + ": " + tools::valueListRange(list);
}

}  // namespace

bool FrameSettingsLine::anyGiven() const {
  // Covers the modulation and list options but not --name, which export checks through its own
  // handle.
  for (const CLI::Option* option : {bit, settle, ask, fsk, bounce, jitter, glitchOption}) {
    if (option != nullptr && option->count() > 0) return true;
  }
  return false;
}

void declareFrameSettings(CLI::App& command, FrameSettingsLine& line) {
  frame::FrameSettings& s = line.settings;
  line.bit = command
                 .add_option("--bit", s.bitIndex,
                             listHelp("bit duration in µs", ValueList::Bit) + " (default 20.0)")
                 ->option_text("US")
                 ->transform(tools::valueListItem(ValueList::Bit, "a bit duration"));
  line.settle = command
                    .add_option("--settle", s.settleIndex,
                                listHelp("settle time in ms", ValueList::Settle) + " (default 0.0)")
                    ->option_text("MS")
                    ->transform(tools::valueListItem(ValueList::Settle, "a settle time"));
  line.ask = command.add_flag("--ask", line.askGiven, "ASK modulation (the default)");
  line.fsk = command.add_flag("--fsk", line.fskGiven, "FSK modulation");
  line.bounce = command
                    .add_option("--bounce", s.bounceIndex,
                                listHelp("adds bounce of US µs", ValueList::Bounce))
                    ->option_text("US")
                    ->transform(tools::valueListItem(ValueList::Bounce, "a bounce time"));
  line.jitter = command
                    .add_option("--jitter", s.jitterIndex,
                                listHelp("adds jitter of +/- US µs", ValueList::Jitter))
                    ->option_text("US")
                    ->transform(tools::valueListItem(ValueList::Jitter, "a jitter time"));
  line.glitchOption =
      command
          .add_option("--glitch", line.glitch,
                      "adds a glitch on bit BIT (" + tools::valueListRange(ValueList::GlitchBit) +
                          "), AFTER µs into it (" + tools::valueListRange(ValueList::GlitchAfter) +
                          "), lasting DURING µs (" +
                          tools::valueListRange(ValueList::GlitchDuring) + ")")
          ->option_text(kGlitchLists)
          ->check(glitchItems());
}

void settleFrameSettings(const CLI::App& command, FrameSettingsLine& line) {
  frame::FrameSettings& s = line.settings;
  // Walking the parse order lets the last of --ask and --fsk decide: "--fsk --ask" leaves fsk
  // false. When neither is given, fsk keeps its current value and ask becomes its opposite.
  for (const CLI::Option* given : command.parse_order()) {
    if (given == line.ask || given == line.fsk) s.fsk = given == line.fsk;
  }
  s.ask = !s.fsk;
  // A box is on exactly when its option was given; the transform has already set its index.
  s.bounce = line.bounce->count() > 0;
  s.jitter = line.jitter->count() > 0;
  if (line.glitchOption->count() > 0) {
    std::string refused;
    // The parse-time check ran readGlitch on this same text and refused any text it rejects, so
    // the optional is filled here.
    const GlitchItems items = readGlitch(line.glitch, refused).value();
    s.glitch = true;
    s.glitchBitIndex = items.bit;
    s.glitchAfterIndex = items.after;
    s.glitchDuringIndex = items.during;
  }
  // The settings' texts are Windows-1252 while the command line gives UTF-8, so both are converted
  // here.
  s.name = text::utf8ToCp1252(line.name);
  s.content = text::utf8ToCp1252(line.content);
}

}  // namespace sorvan::cli
