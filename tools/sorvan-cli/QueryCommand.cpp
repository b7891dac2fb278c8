// sorvan-cli query: what the module on a port answers, as the hardware window's port test
// shows it.

#include <cstdio>

#include "CliCommands.h"
#include "CliHost.h"
#include "PortOption.h"
#include "core/module/ModuleLink.h"
#include "core/text/Cp1252.h"

namespace sorvan::cli {

int runQuery(const Args& args) {
  PortOption port;
  std::string error;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (takePortOption(args, i, port, error) != OptionTake::Taken) {
      if (error.empty()) error = "unknown argument \"" + args[i] + "\"";
      break;
    }
  }
  if (error.empty() && !port.given()) error = "give --port N or --device PATH";
  if (!error.empty()) {
    std::fprintf(stderr,
                 "sorvan-cli query: %s\nusage: sorvan-cli query (--port N | --device PATH)\n",
                 error.c_str());
    return 2;
  }
  CliHost host;
  auto line = makeSerialLine(port);
  module::ModuleLink link(*line, host);
  const std::string result = link.queryModule(port.number());
  std::printf("%s\n", text::cp1252ToUtf8(result.substr(1)).c_str());
  // 6 and 7 carry the versions read; "8Update Boot KO" is an answer no module gives.
  return result[0] == '6' || result[0] == '7' ? 0 : 1;
}

}  // namespace sorvan::cli
