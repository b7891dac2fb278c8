// The command line of "sorvan-cli encode": the frame panel's settings as options, each value an
// item of its list.

#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "CliCommands.h"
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

// What the command line holds before it becomes frame settings.
struct EncodeLine {
  EncodeOptions options;
  std::string name = "NewFrame", content, glitch;
  bool askGiven = false, fskGiven = false;  // the later of the two counts, found by parse order
  const CLI::Option *ask = nullptr, *fsk = nullptr, *bounce = nullptr, *jitter = nullptr,
                    *glitchOption = nullptr;
};

void declareSettings(CLI::App& command, EncodeLine& line) {
  frame::FrameSettings& s = line.options.settings;
  command
      .add_option("--bit", s.bitIndex,
                  listHelp("bit duration in µs", ValueList::Bit) + " (default 20.0)")
      ->option_text("US")
      ->transform(tools::valueListItem(ValueList::Bit, "a bit duration"));
  command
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

// Turns what was read into the panel's settings; the later of --ask and --fsk counts.
void settle(const CLI::App& command, EncodeLine& line) {
  frame::FrameSettings& s = line.options.settings;
  for (const CLI::Option* given : command.parse_order()) {
    if (given == line.ask || given == line.fsk) s.fsk = given == line.fsk;
  }
  s.ask = !s.fsk;
  s.bounce = line.bounce->count() > 0;
  s.jitter = line.jitter->count() > 0;
  if (line.glitchOption->count() > 0) {
    std::string refused;
    const GlitchItems items = readGlitch(line.glitch, refused).value();
    s.glitch = true;
    s.glitchBitIndex = items.bit;
    s.glitchAfterIndex = items.after;
    s.glitchDuringIndex = items.during;
  }
  s.name = text::utf8ToCp1252(line.name);
  s.content = text::utf8ToCp1252(line.content);
}

}  // namespace

void addEncodeCommand(tools::ToolCommand& program) {
  auto& command = tools::ToolCommand::addCommand(
      program, "encode",
      "Encodes a frame as the frame panel does and prints its bits, used bits, duration, data "
      "bytes, module command and catalogue record.",
      "sorvan-cli encode [--bit US] [--settle MS] [--ask|--fsk] [--bounce US] [--jitter US]\n"
      "                  [--glitch BIT,AFTER,DURING] [--name NAME] [--json] [--] CONTENT",
      "sorvan-cli encode --bit 52.0 --settle 10.0 --fsk --glitch 9,6.0,1.0 'N12(A2h)'");
  auto line = std::make_shared<EncodeLine>();
  line->options.settings.bitIndex = 0;
  line->options.settings.settleIndex = 0;
  declareSettings(command, *line);
  command.add_option("--name", line->name, "the entry's name in the record (default NewFrame)")
      ->option_text("NAME");
  command.add_flag("--json", line->options.json, "print one JSON object with the same fields");
  command
      .add_option("CONTENT", line->content,
                  "the frame content, such as 'N12(A2h) M3(101b)'; after -- it may begin with -")
      ->required();
  command.onParsed([&command, line] { settle(command, *line); },
                   [line] { return runEncode(line->options); });
}

}  // namespace sorvan::cli
