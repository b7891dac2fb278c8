/*
 * The encoder runs first because the module command needs its frame bits and hex. The command's
 * parameters are then keyed with the encoder's bit string. The first refusal's message is returned
 * with no frame.
 */
#include "core/signal/SettingsKeying.h"

#include "core/frame/FrameEncoder.h"
#include "core/frame/ModuleCommand.h"
#include "core/frame/ValueLists.h"

namespace sorvan::signal {

SettingsKeying keyedFrameOfSettings(const frame::FrameSettings& settings) {
  const frame::EncodeResult encoded = frame::encodeFrame(
      settings.content, frame::itemText(frame::ValueList::Bit, settings.bitIndex),
      settings.settleIndex);
  if (!encoded.ok) return {std::nullopt, encoded.message};
  const frame::ModuleCommandResult command =
      frame::buildModuleCommand(settings, encoded.frameBits(), encoded.frameHex);
  if (!command.ok) return {std::nullopt, command.message};
  // The parameters come from the command rather than from the settings, so the timing check's
  // result is what gets keyed.
  return {keyedFrameOf(command.parameters, encoded.bitString), {}};
}

}  // namespace sorvan::signal
