#pragma once
// The frame panel's settings as command-line options (--bit, --settle, --ask, --fsk, --bounce,
// --jitter, --glitch), each value an item of its list; shared by the commands that encode a
// frame from its content.

#include <string>

#include "common/ToolCommand.h"
#include "core/frame/FrameSettings.h"

namespace sorvan::cli {

// What the command line holds before it becomes frame settings. The command declares the name
// and content options itself, into `name` and `content`.
struct FrameSettingsLine {
  frame::FrameSettings settings;
  std::string name = "NewFrame", content, glitch;
  bool askGiven = false, fskGiven = false;  // the later of the two counts, found by parse order
  const CLI::Option *bit = nullptr, *settle = nullptr, *ask = nullptr, *fsk = nullptr,
                    *bounce = nullptr, *jitter = nullptr, *glitchOption = nullptr;

  // Whether any of the settings was given on the command line.
  bool anyGiven() const;

  FrameSettingsLine() {
    settings.bitIndex = 0;
    settings.settleIndex = 0;
  }
};

void declareFrameSettings(CLI::App& command, FrameSettingsLine& line);
// Turns what was read into the panel's settings; the later of --ask and --fsk counts.
void settleFrameSettings(const CLI::App& command, FrameSettingsLine& line);

}  // namespace sorvan::cli
