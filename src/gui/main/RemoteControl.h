#pragma once
// The remote channel as the program runs it: the block a controlling program made for this
// program file, looked for once at start; the main window's 1 ms poll and its half-second
// hidden-start timer; the command set acting on the windows; the completion event; and
// messages kept out of boxes while the window is hidden. Without a block remote control stays
// off, but the outcome of each transmission and run is still recorded in the channel.

#include <functional>
#include <memory>

#include "core/remote/ChannelHost.h"
#include "core/remote/CommandSet.h"
#include "core/remote/RemoteChannel.h"
#include "gui/main/RemoteWindowTarget.h"
#include "platform/NamedEvent.h"

namespace sorvan {
class MessageSink;
struct RunFlags;
}  // namespace sorvan

namespace sorvan::gui {

class MainWindow;
class RemotePoller;
class UnattendedMessageSink;

class RemoteControl final : public remote::ChannelHost {
 public:
  using EndProcess = std::function<void(int exitCode)>;

  RemoteControl(MainWindow& window, RemotePoller& poller, RunFlags& flags, EndProcess endProcess);
  ~RemoteControl() override;
  RemoteControl(const RemoteControl&) = delete;
  RemoteControl& operator=(const RemoteControl&) = delete;

  // Start-up: serves the block of this program file when a controlling program made one. A
  // block refused (another user's, or writable by others) is said in one line on stderr.
  void start();
  // Serves `block` instead (tests hand in plain memory).
  void start(std::unique_ptr<remote::RemoteBlock> block);
  bool isOn() const { return channel_.isOn(); }

  // The timers' ticks.
  void poll();
  void hiddenStart() { channel_.hiddenStart(); }

  remote::RemoteChannel& channel() { return channel_; }
  const remote::RemoteChannel& channel() const { return channel_; }

  // ChannelHost
  void setPollTimerEnabled(bool enabled) override;
  void processPendingEvents() override;
  void setWindowVisible(bool visible) override;
  void endProcess(int exitCode) override;

 private:
  void routeMessages();

  MainWindow& window_;
  RemotePoller& poller_;
  // Whether the current poll has dispatched a command. A poll that found none returns to the
  // event loop at once, which runs the pending events anyway: running them from inside it too
  // would double the cost of each idle tick.
  bool dispatched_ = false;
  EndProcess endProcess_;
  platform::NamedEvent event_;
  remote::RemoteChannel channel_;
  RemoteWindowTarget target_;
  remote::CommandSet commands_;
  std::unique_ptr<remote::RemoteBlock> block_;
  std::unique_ptr<UnattendedMessageSink> messages_;
};

// The completion event's name: "/SorvanEM", or "/" + $SORVAN_REMOTE_EVENT when that is set, so
// that several Sorvans on one bench (or tests run side by side) each wake their own controller.
std::string completionEventName();

}  // namespace sorvan::gui
