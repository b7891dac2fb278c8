// sorvan-cli export: a frame's keyed lines written as a Value Change Dump.

#include <fstream>
#include <optional>
#include <string>

#include "CatalogueFile.h"
#include "CliCommands.h"
#include "StderrSink.h"
#include "core/catalogue/FrameRecord.h"
#include "core/signal/CommandReading.h"
#include "core/signal/SettingsKeying.h"
#include "core/signal/VcdWriter.h"
#include "core/text/Cp1252.h"

namespace sorvan::cli {
namespace {

// A frame with its title; an empty frame means the reason has already been shown.
struct Source {
  std::optional<signal::KeyedFrame> frame;
  std::string title;  // Windows-1252
};

// The frame a record sends: its command bytes, read as the module reads them.
Source frameOfRecord(const std::string& record, MessageSink& messages) {
  // A record without a command part is refused as bad syntax. Otherwise its command is read as the
  // module reads it, and the entry's name is used as the title.
  const catalogue::FrameRecordView view = catalogue::readFrameRecord(record);
  if (!view.command) {
    messages.showMessage("Bad syntax");
    return {};
  }
  const signal::CommandReading reading = signal::readCommand(*view.command);
  if (!reading.frame) messages.showMessage("Not a frame command: " + reading.error, "Error");
  return {reading.frame, view.settings.name};
}

Source frameOf(const ExportOptions& o, MessageSink& messages) {
  // A record is used first, then the configuration entry, then the settings. With --config, settle
  // also fills `name` from FRAME.
  if (o.record) return frameOfRecord(text::utf8ToCp1252(*o.record), messages);
  if (o.config) {
    const auto record = findEntryRecord(*o.config, *o.name, messages);
    return record ? frameOfRecord(*record, messages) : Source{};
  }
  const signal::SettingsKeying keying = signal::keyedFrameOfSettings(o.settings);
  if (!keying.frame) messages.showMessage(keying.message);
  return {keying.frame, o.settings.name};
}

}  // namespace

int runExport(const ExportOptions& o) {
  StderrSink messages;
  const Source source = frameOf(o, messages);
  if (!source.frame) return 1;
  // A failed open or write both leave the stream failed, so the single check after close covers
  // either case.
  std::ofstream file(o.vcdPath, std::ios::binary | std::ios::trunc);
  file << signal::vcdOf(signal::keySignal(*source.frame), source.title);
  file.close();
  if (!file) {
    messages.showMessage("Cannot write \"" + text::utf8ToCp1252(o.vcdPath) + "\"", "Error");
    return 1;
  }
  return 0;
}

}  // namespace sorvan::cli
