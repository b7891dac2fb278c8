#include "gui/main/RemoteControl.h"

#include <QCoreApplication>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "core/host/RunFlags.h"
#include "core/remote/BlockProtocol.h"
#include "core/remote/ChannelNames.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RemotePoller.h"
#include "gui/main/UnattendedMessageSink.h"
#include "platform/SharedBlock.h"

namespace sorvan::gui {

std::string completionEventName() {
  const char* chosen = std::getenv("SORVAN_REMOTE_EVENT");
  const std::string name = chosen != nullptr ? chosen : "";
  if (name.empty() || name.find('/') != std::string::npos) {
    return "/" + std::string(remote::kEventName);
  }
  return "/" + name;
}

RemoteControl::RemoteControl(MainWindow& window, RemotePoller& poller, RunFlags& flags,
                             EndProcess endProcess)
    : window_(window),
      poller_(poller),
      endProcess_(std::move(endProcess)),
      event_(completionEventName()),
      channel_(*this, flags),
      target_(window),
      commands_(channel_, target_, flags) {
  channel_.setCompletionSignal(&event_);
  channel_.setDispatcher([this](const std::string& command) {
    dispatched_ = true;
    return commands_.dispatch(command);
  });
}

RemoteControl::~RemoteControl() {
  // The poller outlives this object and its polling thread looks at the block.
  poller_.shutDown();
  // Messages go back to where they went before remote control started.
  if (messages_ && &messages() == messages_.get()) setMessages(&messages_->shown());
}

void RemoteControl::start() {
  std::unique_ptr<platform::SharedBlock> block =
      platform::SharedBlock::openForThisProgram(std::cerr);
  if (block) start(std::move(block));
}

void RemoteControl::start(std::unique_ptr<remote::RemoteBlock> block) {
  if (block_ || !block) return;
  block_ = std::move(block);
  remote::RemoteBlock* polled = block_.get();
  poller_.setCommandProbe([polled] { return remote::commandWaiting(polled->bytes()); });
  channel_.attach(*block_);
  routeMessages();
}

void RemoteControl::routeMessages() {
  messages_ = std::make_unique<UnattendedMessageSink>(
      messages(), [this] { return window_.isVisible(); },
      [this](const std::string& text) {
        window_.setStatusText(2, toQt(text));
        window_.repaintStatus();
      },
      std::cerr);
  setMessages(messages_.get());
}

void RemoteControl::poll() {
  // A poll nested in a long command starts afresh; the outer one's burst goes on after it.
  // Whether the command failed or not, the poller learns whether one is still held.
  struct AfterPoll {
    RemoteControl& control;
    bool outer;
    ~AfterPoll() {
      control.dispatched_ = outer;
      control.poller_.setCommandHeld(!control.channel_.pendingCommand().empty());
    }
  };
  const AfterPoll after{*this, std::exchange(dispatched_, false)};
  channel_.poll();
}

void RemoteControl::setPollTimerEnabled(bool enabled) {
  if (enabled) {
    poller_.start();
  } else {
    poller_.stop();
  }
}

void RemoteControl::processPendingEvents() {
  if (dispatched_) QCoreApplication::processEvents();
}

void RemoteControl::setWindowVisible(bool visible) {
  window_.setVisible(visible);
}

// "Close": the reply is in the block already; nothing is saved.
void RemoteControl::endProcess(int exitCode) {
  endProcess_(exitCode);
}

}  // namespace sorvan::gui
