// sorvan-cli send: transmits a catalogue frame (or a record given whole) to the module, as the
// Send button does, optionally again and again over one connection.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "CatalogueFile.h"
#include "CliCommands.h"
#include "CliHost.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigStore.h"
#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"
#include "core/module/FrameCommand.h"
#include "core/module/ModuleSession.h"
#include "core/text/Cp1252.h"
#include "platform/ConfigLocation.h"
#include "platform/FileStore.h"

namespace sorvan::cli {

namespace {

// The record of entry `name` in the configuration `path`, or nothing (the user was told).
std::optional<std::string> findRecord(const std::string& path, const std::string& name,
                                      MessageSink& messages) {
  platform::FileStore files;
  const auto loaded = loadCatalogueFile(files, path, messages);
  if (!loaded) return std::nullopt;
  const std::string wanted = text::utf8ToCp1252(name);
  const std::int32_t at = catalogue::findCatalogueEntry(loaded->config.records, wanted);
  if (at < 0) {
    messages.showMessage("Frame not found: \"" + wanted + "\"", "Error");
    return std::nullopt;
  }
  return loaded->config.records[static_cast<std::size_t>(at)];
}

// What the frame panel would show for the record, which the acknowledgement time limit is
// computed from: the settle index from the command's settle word, and the length of the
// BitString its content encodes to (0 when it does not encode).
struct TimingInputs {
  int bitStringLength = 0;
  int settleIndex = 0;
};

TimingInputs timingInputs(const std::string& record) {
  TimingInputs in;
  const auto command = module::commandBytesFromRecord(record);
  if (command && command->size() >= 4) {
    const int settleWord = (*command)[2] * 256 + (*command)[3];
    in.settleIndex = settleWord > 257 ? (settleWord - 257) / 100 : 0;
  }
  if (record.empty() || record.front() != 'T') return in;  // not a frame: nothing to encode
  const catalogue::FrameRecordView view = catalogue::readFrameRecord(record);
  const std::string bitItem = frame::itemText(frame::ValueList::Bit, view.settings.bitIndex);
  if (bitItem.empty()) return in;
  const frame::EncodeResult encoded =
      frame::encodeFrame(view.settings.content, bitItem, in.settleIndex);
  if (encoded.ok) in.bitStringLength = static_cast<int>(encoded.bitString.size());
  return in;
}

int transmit(const SendOptions& o, const std::string& record, CliHost& host) {
  const TimingInputs timing = timingInputs(record);
  auto line = makeSerialLine(o.port);
  module::ModuleLink link(*line, host);
  RunFlags flags;
  module::ModuleSession session(link, host, flags, [&o] { return o.port.number(); });
  int result = 0;
  for (std::int64_t n = 0; n < o.repeat; ++n) {
    if (n > 0 && o.intervalMs > 0) line->preciseWait(o.intervalMs * 1000);
    result = session.sendframerecord(record, timing.bitStringLength, timing.settleIndex);
    if (result != 0) break;
  }
  if (link.linkOpen()) session.disconnect();
  return result == 0 ? 0 : 1;
}

}  // namespace

int runSend(const SendOptions& o) {
  CliHost host;
  std::optional<std::string> record;
  if (o.record) {
    record = text::utf8ToCp1252(*o.record);
  } else {
    record = findRecord(o.config.value_or(platform::lastConfigurationPath()), *o.name, host);
  }
  if (!record) return 1;
  return transmit(o, *record, host);
}

}  // namespace sorvan::cli
