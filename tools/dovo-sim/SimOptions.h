#pragma once
// The command line of dovo-sim.

#include <optional>
#include <string>

namespace sorvan::dovosim {

struct SimOptions {
  int bootVersion = 2;
  int appMajor = 3;
  int appMinor = 1;
  bool noApp = false;    // answers the version query with C0 DE DD 87
  bool silent = false;   // answers nothing at all
  bool noAck = false;    // never acknowledges a frame command
  bool instant = false;  // acknowledges at once instead of after the frame's time on air
  std::string linkPath;  // a symlink to the port, made at start and removed at exit
  std::string logPath;   // one line per frame command received
};

constexpr const char* kUsage =
    "usage: dovo-sim [--boot B] [--firmware M.m | --no-app] [--silent] [--no-ack] [--instant]\n"
    "                [--link PATH] [--log FILE]\n"
    "       dovo-sim --help | --version\n";

constexpr const char* kHelp =
    "A simulated Dovo module on a pseudo-terminal. Prints the port's path as its first line,\n"
    "then answers on it at the pace of a 115200 baud line until SIGINT or SIGTERM.\n"
    "  --boot B        boot loader version byte (default 2)\n"
    "  --firmware M.m  application version (default 3.1)\n"
    "  --no-app        no application: the version query gets C0 DE DD 87\n"
    "  --silent        answer nothing at all\n"
    "  --no-ack        never acknowledge a frame command\n"
    "  --instant       acknowledge at once, not after the frame's time on air\n"
    "  --link PATH     make PATH a symbolic link to the port while running\n"
    "  --log FILE      append each frame command received to FILE, as one hex line\n";

// Reads the arguments; on a mistake, nothing and `error` says what is wrong.
std::optional<SimOptions> parseSimOptions(int argc, char** argv, std::string& error);

}  // namespace sorvan::dovosim
