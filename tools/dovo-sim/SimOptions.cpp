/*
 * Declares dovo-sim's options on the tool's parser and checks their values: byte values must be 0
 * to 255, and a firmware version must be two such values joined by a dot. Parsed values go
 * straight into the `SimOptions` fields, and the struct's defaults stand for any option not given.
 * The firmware text is checked by `firmwareCheck`, and its callback takes the parsed pair without
 * testing it again. `--no-app` cannot be combined with `--firmware`.
 */
#include "SimOptions.h"

#include <optional>
#include <string_view>
#include <utility>

#include "common/OptionChecks.h"
#include "core/text/IntText.h"

namespace sorvan::dovosim {
namespace {

constexpr const char* kByteRange = "0 to 255 (or hexadecimal after 0x)";

std::optional<int> byteValue(std::string_view text) {
  const auto value = text::toInt32(text);
  // Text `toInt32` cannot read, a negative value and anything over 255 are all refused alike.
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<int>(*value);
}

// Major and minor version of "M.m".
std::optional<std::pair<int, int>> firmwareVersion(std::string_view text) {
  const auto dot = text.find('.');
  // The text is split at its first dot: "2.9" gives 2 and 9, while "3" has no dot and is refused.
  if (dot == std::string_view::npos) return std::nullopt;
  const auto major = byteValue(text.substr(0, dot));
  const auto minor = byteValue(text.substr(dot + 1));
  if (!major || !minor) return std::nullopt;
  return std::pair{*major, *minor};
}

CLI::Validator firmwareCheck() {
  return CLI::Validator(
      [](std::string& value) {
        // An empty string tells the parser the value is accepted. Anything else is the refusal
        // shown to the user.
        if (firmwareVersion(value)) return std::string();
        return tools::refusal(value, "an application version M.m",
                              std::string("M and m each ") + kByteRange);
      },
      std::string());
}

void addBehaviourFlags(tools::ToolCommand& program, SimOptions& options) {
  program.add_flag("--silent", options.silent, "answer nothing at all");
  program.add_flag("--no-ack", options.noAck, "never acknowledge a frame command");
  program.add_flag("--instant", options.instant,
                   "acknowledge at once, not after the frame's time on air");
}

}  // namespace

void addSimOptions(tools::ToolCommand& program, SimOptions& options) {
  program.add_option("--boot", options.bootVersion, "boot loader version byte (default 2)")
      ->option_text("B")
      ->transform(tools::integerIn(0, 255, "a boot loader version byte", kByteRange));
  auto* firmwareOption = program
                             .add_option_function<std::string>(
                                 "--firmware",
                                 [&options](const std::string& value) {
                                   // Relies on `firmwareCheck` having refused any text
                                   // `firmwareVersion` cannot read, since `value()` on an empty
                                   // optional throws.
                                   const auto version = firmwareVersion(value).value();
                                   options.appMajor = version.first;
                                   options.appMinor = version.second;
                                 },
                                 "application version (default 3.1)")
                             ->option_text("M.m")
                             ->check(firmwareCheck());
  program.add_flag("--no-app", options.noApp, "no application: the version query gets C0 DE DD 87")
      ->excludes(firmwareOption);
  addBehaviourFlags(program, options);
  program
      .add_option("--link", options.linkPath, "make PATH a symbolic link to the port while running")
      ->option_text("PATH")
      ->check(tools::nonEmpty("a path"));
  program
      .add_option("--log", options.logPath,
                  "append each frame command received to FILE, as one hex line")
      ->option_text("FILE")
      ->check(tools::nonEmpty("a path"));
  program
      .add_option("--trace", options.tracePath,
                  "append to FILE, for each frame command, one line of what it keys: flags, "
                  "settle time, bit period, bit count, the bits and the parasites")
      ->option_text("FILE")
      ->check(tools::nonEmpty("a path"));
  program
      .add_option("--vcd", options.vcdDir,
                  "write each frame command as a Value Change Dump DIR/frame-0001.vcd, ... "
                  "(DIR is made if missing)")
      ->option_text("DIR")
      ->check(tools::nonEmpty("a path"));
}

}  // namespace sorvan::dovosim
