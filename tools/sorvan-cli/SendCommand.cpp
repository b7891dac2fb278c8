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
#include "core/module/FrameCommand.h"
#include "core/module/ModuleSession.h"
#include "core/text/Cp1252.h"
#include "platform/ConfigLocation.h"

namespace sorvan::cli {

namespace {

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

int runSend(const SendOptions& o) {
  CliHost host;
  std::optional<std::string> record;
  if (o.record) {
    record = text::utf8ToCp1252(*o.record);
  } else {
    record = findEntryRecord(o.config.value_or(platform::lastConfigurationPath()), *o.name, host);
  }
  if (!record) return 1;
  return transmit(o, module::outgoingFrameOf(*record), host);
}

}  // namespace sorvan::cli
