// sorvan-cli query: what the module on a port answers, as the hardware window's port test
// shows it.

#include <cstdio>

#include "CliCommands.h"
#include "CliHost.h"
#include "common/JsonLine.h"
#include "core/module/ModuleLink.h"
#include "core/text/Cp1252.h"

namespace sorvan::cli {

int runQuery(const QueryOptions& options) {
  CliHost host;
  auto line = makeSerialLine(options.port);
  module::ModuleLink link(*line, host);
  const std::string result = link.queryModule(options.port.number());
  const std::string shown = result.substr(1);
  if (options.json) {
    tools::printJsonLine({{"result", tools::cp1252String(shown)}});
  } else {
    std::printf("%s\n", text::cp1252ToUtf8(shown).c_str());
  }
  // 6 and 7 carry the versions read; "8Update Boot KO" is an answer no module gives.
  return result[0] == '6' || result[0] == '7' ? 0 : 1;
}

}  // namespace sorvan::cli
