#pragma once
// Options of `sorvan-cli encode`, read into the frame panel's settings.

#include <string>

#include "CliCommands.h"
#include "core/frame/FrameSettings.h"

namespace sorvan::cli {

struct EncodeOptions {
  frame::FrameSettings settings;  // texts in Windows-1252
  std::string error;              // a usage problem (UTF-8); empty when the options are fine
};

// Defaults: bit 20.0, settle 0.0, ASK, no parasites, name NewFrame. Values are item texts of
// the lists, matched as the remote channel matches them.
EncodeOptions parseEncodeOptions(const Args& args);

}  // namespace sorvan::cli
