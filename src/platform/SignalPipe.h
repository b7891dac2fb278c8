#pragma once
// Turns SIGTERM, SIGHUP and SIGINT into bytes on a pipe that the event loop watches, so the
// program closes on its own thread, as the window's close does, and never works inside a
// signal handler. A second of these signals, once the first has been taken, ends the process
// at once (exit code 128 + signal number): a user who insists is not kept waiting.

namespace sorvan::platform {

class SignalPipe {
 public:
  // Installs the handlers once; returns the descriptor to watch for reading (-1 on failure).
  static int install();
  // Reads the next signal number from the pipe; -1 when none is waiting.
  static int take();
  // Whether a signal has come since the start (or the last reset), taken or not; no system
  // call, so a tight loop may ask it often.
  static bool signalled();
  // Forgets that a signal was taken, so the next one is again a request (tests).
  static void reset();
};

}  // namespace sorvan::platform
