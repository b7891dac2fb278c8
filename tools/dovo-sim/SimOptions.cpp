#include "SimOptions.h"

#include <string_view>

#include "core/text/IntText.h"

namespace sorvan::dovosim {
namespace {

std::optional<int> byteValue(std::string_view text) {
  const auto value = text::toInt32(text);
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return static_cast<int>(*value);
}

bool parseFirmware(std::string_view text, SimOptions& options) {
  const auto dot = text.find('.');
  if (dot == std::string_view::npos) return false;
  const auto major = byteValue(text.substr(0, dot));
  const auto minor = byteValue(text.substr(dot + 1));
  if (!major || !minor) return false;
  options.appMajor = *major;
  options.appMinor = *minor;
  return true;
}

// Applies one option; `value` is the next argument for those that take one.
bool applyOption(std::string_view name, const char* value, SimOptions& options,
                 std::string& error) {
  if (name == "--boot") {
    const auto boot = value ? byteValue(value) : std::nullopt;
    if (!boot)
      error = "--boot needs a byte value 0 to 255";
    else
      options.bootVersion = *boot;
  } else if (name == "--firmware") {
    if (!value || !parseFirmware(value, options)) error = "--firmware needs M.m, each 0 to 255";
  } else if (name == "--link" || name == "--log") {
    if (!value || value[0] == '\0')
      error = std::string(name) + " needs a path";
    else
      (name == "--link" ? options.linkPath : options.logPath) = value;
  } else {
    error = "unknown option " + std::string(name);
  }
  return error.empty();
}

bool takesValue(std::string_view name) {
  return name == "--boot" || name == "--firmware" || name == "--link" || name == "--log";
}

}  // namespace

std::optional<SimOptions> parseSimOptions(int argc, char** argv, std::string& error) {
  SimOptions options;
  bool firmwareGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-app")
      options.noApp = true;
    else if (arg == "--silent")
      options.silent = true;
    else if (arg == "--no-ack")
      options.noAck = true;
    else if (arg == "--instant")
      options.instant = true;
    else {
      const char* value = takesValue(arg) && i + 1 < argc ? argv[++i] : nullptr;
      if (!applyOption(arg, value, options, error)) return std::nullopt;
      firmwareGiven = firmwareGiven || arg == "--firmware";
    }
  }
  if (firmwareGiven && options.noApp) {
    error = "--firmware and --no-app exclude each other";
    return std::nullopt;
  }
  return options;
}

}  // namespace sorvan::dovosim
