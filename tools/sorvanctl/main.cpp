// sorvanctl: sends commands to a running Sorvan through its remote control and prints each
// reply; can create the shared block and start Sorvan first.

#include <clocale>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "CtlOptions.h"
#include "ProgramStart.h"
#include "SorvanRemote.h"
#include "core/text/Cp1252.h"

namespace {

using sorvan::client::SorvanRemote;
using sorvan::ctl::CtlOptions;

// Truncates toward zero: 0.0015 s becomes 1 ms, and the default timeout of 10 s becomes 10000 ms.
std::chrono::milliseconds milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// The word is the text before the first '>', or the whole command when there is none: "SendF>Door"
// gives "SendF", "Stop" stays "Stop".
bool signalsCompletion(std::string_view command) {
  const std::string_view word = command.substr(0, command.find('>'));
  return word == "SendF" || word == "SendP" || word == "Execute";
}

// Holds references to the options and the remote, which must outlive it; program_ is set only when
// start() spawned a program.
class Session {
 public:
  Session(const CtlOptions& options, SorvanRemote& remote) : options_(options), remote_(remote) {}

  // 0 when Sorvan is running or was started, 1 otherwise.
  int start() {
    if (options_.start.empty()) return 0;
    // A block already served by Sorvan means the program is not started a second time; this still
    // counts as success.
    if (remote_.servedBySorvan()) {
      std::cerr << "sorvanctl: a running Sorvan serves " << remote_.blockName()
                << " already; not starting another\n";
      return 0;
    }
    std::string error;
    program_ = sorvan::ctl::startProgram(options_.start, error);
    if (!program_) std::cerr << "sorvanctl: " << error << '\n';
    return program_ ? 0 : 1;
  }

  // Sends one command; 0 when its reply (and with --wait its completion) came, 1 or 2 if not.
  int send(const std::string& typed) {
    // Commands travel in CP1252; the reply is converted back to UTF-8 before it is printed.
    const std::string command = sorvan::text::utf8ToCp1252(typed);
    std::optional<std::string> reply;
    try {
      reply = remote_.request(command, milliseconds(options_.timeoutSeconds));
    } catch (const std::invalid_argument&) {
      std::cerr << "sorvanctl: command too long (at most " << SorvanRemote::kMaxCommandLength
                << " characters): " << typed.substr(0, 40) << "...\n";
      return 2;
    }
    if (!reply) return noReply(typed);
    std::cout << sorvan::text::cp1252ToUtf8(*reply) << '\n' << std::flush;
    // Waiting happens only with --wait, for SendF, SendP or Execute, and only after the exact
    // reply "OK"; an error reply such as "(Frame not found)" still returns 0.
    if (!options_.waitSeconds || !signalsCompletion(command) || *reply != "OK") return 0;
    if (remote_.waitForCompletion(milliseconds(*options_.waitSeconds))) return 0;
    std::cerr << "sorvanctl: \"" << typed << "\" did not end within " << *options_.waitSeconds
              << " s\n";
    return 1;
  }

 private:
  // Adds the likely reason: whether the program this run started has ended, or else whether any
  // Sorvan serves the block at all.
  int noReply(const std::string& typed) {
    std::cerr << "sorvanctl: no reply to \"" << typed << "\" within " << options_.timeoutSeconds
              << " s";
    if (program_) {
      if (const std::string end = sorvan::ctl::endOfProgram(*program_); !end.empty()) {
        std::cerr << ": " << options_.start[0] << ' ' << end;
      }
    } else if (!remote_.servedBySorvan()) {
      std::cerr << ": no Sorvan serves " << remote_.blockName()
                << " (start it after the block exists, or use --start)";
    }
    std::cerr << '\n';
    return 1;
  }

  const CtlOptions& options_;
  SorvanRemote& remote_;
  std::optional<pid_t> program_;
};

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  CtlOptions options;
  if (const auto exitCode = sorvan::ctl::parseCtlOptions(argc, argv, options)) return *exitCode;
  try {
    SorvanRemote remote(options.baseName, options.eventName);
    Session session(options, remote);
    if (session.start() != 0) return 1;
    // Commands go in the order given; the first failure stops the rest and its status becomes the
    // exit status.
    for (const std::string& command : options.commands) {
      if (const int status = session.send(command); status != 0) return status;
    }
  } catch (const sorvan::client::RemoteError& e) {
    std::cerr << "sorvanctl: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
