#pragma once
// The ten remote command words, what each does in Sorvan and the reply it gives. A command is
// a word, optionally followed by '>' and an argument ("SendF>Door"); a word that takes no
// argument ignores one ("Close>now" closes). An unknown word is answered "ERROR".
//
// "SendF", "Execute" and "SendP" answer "OK" as soon as their operation starts and give no
// reply afterwards, so the controlling program can send "Stop" while it runs; the completion
// event tells it when the operation has ended.

#include <string>

#include "core/host/RunFlags.h"
#include "core/remote/RemoteChannel.h"
#include "core/remote/RemoteTarget.h"

namespace sorvan::remote {

class CommandSet {
 public:
  CommandSet(RemoteChannel& channel, RemoteTarget& target, RunFlags& flags);

  // Runs one command. Everything it uses lives in this call, so a command dispatched nested
  // inside another's long operation leaves the outer one's values alone.
  DispatchResult dispatch(const std::string& command);

  // Connects the channel's dispatch to this command set.
  void serve() {
    channel_.setDispatcher([this](const std::string& command) { return dispatch(command); });
  }

 private:
  std::string loadConfiguration(const std::string& path);
  std::string stop();
  std::string ask();
  std::string sendFrame(const std::string& name);
  std::string execute(const std::string& name);
  std::string choosePort(const std::string& argument);
  std::string sendPanelFrame(std::string argument);
  std::string setUpFramePanel(std::string argument);
  void selectListValue(frame::ValueList list, const std::string& value, std::string& reply);

  RemoteChannel& channel_;
  RemoteTarget& target_;
  RunFlags& flags_;
};

}  // namespace sorvan::remote
