#pragma once
// The flags that guard nested operations on the one thread: a transmission or a connection
// under way, a stop asked by the user or the controlling program, a script run in progress, a
// script's wait.

namespace sorvan {

struct RunFlags {
  bool sending = false;        // a frame transmission is under way
  bool connecting = false;     // a connection or disconnection is under way (its waits run events)
  bool stopRequested = false;  // asks a run or a waiting transmission to stop
  bool running = false;        // a script run is in progress
  bool delaying = false;       // a script's Delayms is under way (events run, no new commands)
};

}  // namespace sorvan
