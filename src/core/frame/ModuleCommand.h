#pragma once
// The module command text: "0E", the 14 header bytes of the frame parameters, then frameHex,
// all upper-case hexadecimal.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/frame/FrameParameters.h"
#include "core/frame/FrameSettings.h"

namespace sorvan::frame {

struct ModuleCommandResult {
  bool ok = false;
  std::string text;     // the command text when ok
  std::string message;  // why the frame is refused (Windows-1252) when !ok
  FrameParameters parameters;
};

// Lays out already computed parameters. Refuses (ok = false) a value that does not fit its
// field, so a command text is never misaligned; does not run the timing check.
ModuleCommandResult layOutModuleCommand(const FrameParameters& params, std::string_view frameHex);

// Parameters, timing check and layout: the first step of building a frame record. A timing
// refusal gets a second line saying what to change (TimingAdvice.h).
ModuleCommandResult buildModuleCommand(const FrameSettings& settings, std::int32_t frameBits,
                                       std::string_view frameHex);

}  // namespace sorvan::frame
