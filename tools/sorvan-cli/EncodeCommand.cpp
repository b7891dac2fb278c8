#include <cstdio>
#include <string>

#include "CliCommands.h"
#include "EncodeOptions.h"
#include "StderrSink.h"
#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"
#include "core/text/TerminalText.h"

namespace sorvan::cli {
namespace {

constexpr const char* kUsage =
    "usage: sorvan-cli encode [--bit US] [--settle MS] [--ask|--fsk] [--bounce US] "
    "[--jitter US]\n"
    "                         [--glitch BIT,AFTER,DURING] [--name NAME] [--] CONTENT\n";

// One "key: value" line on stdout; the value is Windows-1252.
void printLine(const char* key, const std::string& value) {
  std::printf("%s: %s\n", key, text::terminalText(value).c_str());
}

int refuse(const std::string& message) {
  StderrSink().showMessage(message);
  return 1;
}

}  // namespace

int runEncode(const Args& args) {
  const EncodeOptions options = parseEncodeOptions(args);
  if (!options.error.empty()) {
    std::fprintf(stderr, "sorvan-cli encode: %s\n%s", options.error.c_str(), kUsage);
    return 2;
  }
  const frame::FrameSettings& s = options.settings;
  const frame::EncodeResult encoded = frame::encodeFrame(
      s.content, frame::itemText(frame::ValueList::Bit, s.bitIndex), s.settleIndex);
  if (!encoded.ok) {
    if (encoded.updatesUsedBits()) printLine("used", encoded.usedText);
    std::fflush(stdout);
    return refuse(encoded.message);
  }
  const catalogue::FrameRecordBuild built =
      catalogue::buildFrameRecord(s, encoded.frameBits(), encoded.frameHex);
  if (!built.ok) return refuse(built.message);
  printLine("bits", encoded.bitString);
  printLine("used", encoded.usedText);
  printLine("duration", encoded.durationText);
  printLine("hex", encoded.frameHex);
  printLine("command", built.command);
  printLine("record", built.record);
  return 0;
}

}  // namespace sorvan::cli
