#pragma once
// What the remote channel needs from the window it runs in: the 1 ms poll timer, the event
// loop, the window's visibility and the end of the process.

namespace sorvan::remote {

class ChannelHost {
 public:
  virtual ~ChannelHost() = default;
  // Starts or stops the 1 ms timer whose ticks call RemoteChannel::poll().
  virtual void setPollTimerEnabled(bool enabled) = 0;
  // Runs the events already waiting, without waiting for more.
  virtual void processPendingEvents() = 0;
  virtual void setWindowVisible(bool visible) = 0;
  // Ends the process at once with `exitCode`, saving nothing. Tests record the call instead.
  virtual void endProcess(int exitCode) = 0;
};

}  // namespace sorvan::remote
