// sorvan-cli encode: the frame panel's Save without the catalogue, its results on stdout.

#include <string>

#include "CliCommands.h"
#include "StderrSink.h"
#include "common/FieldOutput.h"
#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace sorvan::cli {
namespace {

int refuse(const std::string& message) {
  StderrSink().showMessage(message);
  return 1;
}

}  // namespace

int runEncode(const EncodeOptions& options) {
  const frame::FrameSettings& s = options.settings;
  tools::FieldOutput out(options.json);
  const frame::EncodeResult encoded = frame::encodeFrame(
      s.content, frame::itemText(frame::ValueList::Bit, s.bitIndex), s.settleIndex);
  // On failure, the used bits are still printed when the result updates them, and the output is
  // finished before the message goes to stderr with status 1.
  if (!encoded.ok) {
    if (encoded.updatesUsedBits()) out.add("used", encoded.usedText);
    out.finish();
    return refuse(encoded.message);
  }
  // The record needs the encoded bits and hex as well as the settings; if it cannot be built,
  // stdout gets nothing.
  const catalogue::FrameRecordBuild built =
      catalogue::buildFrameRecord(s, encoded.frameBits(), encoded.frameHex);
  if (!built.ok) return refuse(built.message);
  out.add("bits", encoded.bitString);
  out.add("used", encoded.usedText);
  out.add("duration", encoded.durationText);
  out.add("hex", encoded.frameHex);
  out.add("command", built.command);
  out.add("record", built.record);
  out.finish();
  return 0;
}

}  // namespace sorvan::cli
