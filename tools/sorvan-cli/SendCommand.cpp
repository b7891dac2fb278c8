// sorvan-cli send: transmits a catalogue frame (or a record given whole) to the module, as the
// Send button does, optionally again and again over one connection.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "CatalogueFile.h"
#include "CliCommands.h"
#include "CliHost.h"
#include "PortOption.h"
#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/ConfigStore.h"
#include "core/module/FrameCommand.h"
#include "core/module/ModuleSession.h"
#include "core/text/Cp1252.h"
#include "core/text/IntText.h"
#include "platform/ConfigLocation.h"
#include "platform/FileStore.h"

namespace sorvan::cli {

namespace {

constexpr const char* kUsage =
    "usage: sorvan-cli send (--port N | --device PATH) [--config FILE] [--repeat N] "
    "[--interval MS] NAME\n"
    "       sorvan-cli send (--port N | --device PATH) [--repeat N] [--interval MS] "
    "--record RECORD\n";

struct SendOptions {
  PortOption port;
  std::optional<std::string> config;
  std::optional<std::string> record;
  std::optional<std::string> name;
  std::int64_t repeat = 1;
  std::int64_t intervalMs = 0;
};

std::optional<std::int64_t> count(const std::string& value, std::int64_t minimum) {
  const auto n = text::toInt64(value);
  if (!n || *n < minimum) return std::nullopt;
  return n;
}

// Fills `o` from the arguments; an empty result means they are well-formed.
std::string parse(const Args& args, SendOptions& o) {
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionTake take = takePortOption(args, i, o.port, error);
    if (take == OptionTake::Invalid) return error;
    if (take == OptionTake::Taken) continue;
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if ((a == "--config" || a == "--record" || a == "--repeat" || a == "--interval") && !hasValue) {
      return a + " needs a value";
    }
    if (a == "--config") {
      o.config = args[++i];
    } else if (a == "--record") {
      o.record = args[++i];
    } else if (a == "--repeat") {
      const auto n = count(args[++i], 1);
      if (!n) return "--repeat takes a count of 1 or more, not \"" + args[i] + "\"";
      o.repeat = *n;
    } else if (a == "--interval") {
      const auto n = count(args[++i], 0);
      if (!n) return "--interval takes milliseconds, 0 or more, not \"" + args[i] + "\"";
      o.intervalMs = *n;
    } else if (a.starts_with("--") && a != "--") {
      return "unknown option \"" + a + "\"";
    } else {
      if (a == "--" && ++i >= args.size()) return "a NAME must follow --";
      if (o.name) return "give one NAME";
      o.name = args[i];
    }
  }
  if (!o.port.given()) return "give --port N or --device PATH";
  if (o.record.has_value() == o.name.has_value()) return "give either NAME or --record RECORD";
  if (o.record && o.config) return "--config goes with NAME, not with --record";
  return {};
}

// The record of entry `name` in the configuration `path`, or nothing (the user was told).
std::optional<std::string> findRecord(const std::string& path, const std::string& name,
                                      MessageSink& messages) {
  platform::FileStore files;
  const auto loaded = loadCatalogueFile(files, path, messages);
  if (!loaded) return std::nullopt;
  const std::string wanted = text::utf8ToCp1252(name);
  // The first entry of that exact name, in catalogue order.
  for (const std::string_view record : loaded->records) {
    if (catalogue::entryName(record) == wanted) return std::string(record);
  }
  messages.showMessage("Frame not found: \"" + wanted + "\"", "Error");
  return std::nullopt;
}

// The wait between two transmissions; a number of milliseconds too large for the product is
// held to the longest wait instead of wrapping round to none.
std::int64_t intervalMicroseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max() / 1000;
  return std::min(milliseconds, kLongest) * 1000;
}

int transmit(const SendOptions& o, const module::OutgoingFrame& outgoing, CliHost& host) {
  auto line = makeSerialLine(o.port);
  module::ModuleLink link(*line, host);
  RunFlags flags;
  module::ModuleSession session(link, host, flags, [&o] { return o.port.number(); });
  int result = 0;
  for (std::int64_t n = 0; n < o.repeat; ++n) {
    if (n > 0 && o.intervalMs > 0) line->preciseWait(intervalMicroseconds(o.intervalMs));
    result = session.sendFrame(outgoing);
    if (result != 0) break;
  }
  if (link.linkOpen()) session.disconnect();
  return result == 0 ? 0 : 1;
}

}  // namespace

int runSend(const Args& args) {
  SendOptions o;
  if (const std::string error = parse(args, o); !error.empty()) {
    std::fprintf(stderr, "sorvan-cli send: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  CliHost host;
  std::optional<std::string> record;
  if (o.record) {
    record = text::utf8ToCp1252(*o.record);
  } else {
    record = findRecord(o.config.value_or(platform::lastConfigurationPath()), *o.name, host);
  }
  if (!record) return 1;
  return transmit(o, module::outgoingFrameOf(*record), host);
}

}  // namespace sorvan::cli
