#pragma once
// The frame the panel's settings would have the module key: encoded, its parameters computed
// and timing-checked exactly as for saving it.

#include <optional>
#include <string>

#include "core/frame/FrameSettings.h"
#include "core/signal/KeyedFrame.h"

namespace sorvan::signal {

struct SettingsKeying {
  std::optional<KeyedFrame> frame;
  std::string message;  // the encoder's or the timing check's refusal (Windows-1252)
};

SettingsKeying keyedFrameOfSettings(const frame::FrameSettings& settings);

}  // namespace sorvan::signal
