// The remote channel's side of the main window: its two timers and the outcome of the last
// transmission or run, which the channel keeps for the controlling program's "Ask".

#include <QTimer>

#include "core/remote/RemoteChannel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RemoteControl.h"

namespace sorvan::gui {

// Made on first use, once the script run window (which owns the run flags) exists.
RemoteControl& MainWindow::remoteControl() {
  if (!remote_) {
    remote_ = std::make_unique<RemoteControl>(*this, *remotePoller_, runFlags(),
                                              [this](int code) { exitProcess_(code); });
  }
  return *remote_;
}

const std::string& MainWindow::lastResult() const {
  static const std::string nothingYet;
  return remote_ ? remote_->channel().lastResult() : nothingYet;
}

void MainWindow::pollRemote() {
  remoteControl().poll();
}

// The one tick of the half-second timer: a remote-controlled window hides now.
void MainWindow::hideIfRemoteControlled() {
  remoteHideTimer_->stop();
  remoteControl().hiddenStart();
}

}  // namespace sorvan::gui
