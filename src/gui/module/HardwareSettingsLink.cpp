// The window's link to the module: the Linux serial line and the module protocol over it.

#include <QRadioButton>
#include <chrono>

#include "core/module/ModuleLink.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/host/GuiHost.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "platform/PortMap.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::gui {

namespace {

// Hands each message to the program's sink of the moment, so a test's recorder sees the
// link's messages too.
class CurrentMessages : public sorvan::MessageSink {
 public:
  void showMessage(const std::string& text, const std::string& caption) override {
    messages().showMessage(text, caption);
  }
  bool confirm(const std::string& text, const std::string& caption) override {
    return messages().confirm(text, caption);
  }
};

}  // namespace

void HardwareSettingsWindow::initLink() {
  linkMessages_ = std::make_unique<CurrentMessages>();
  line_ = std::make_unique<sorvan::platform::TermiosSerialLine>();
  link_ = std::make_unique<sorvan::module::ModuleLink>(*line_, *linkMessages_);
  link_->setWaiter([this](std::int64_t microseconds) { return waitForLink(microseconds); });
}

// The window keeps painting through the link's waits instead of freezing. A connection's
// 0.4 s keeps the user's clicks and keys for afterwards, so none acts on a half-made link; a
// search or a port test takes them, since its Stop (or the window's close) must get through.
bool HardwareSettingsWindow::waitForLink(std::int64_t microseconds) {
  const bool querying = searching_ || testing_;
  const auto deadline = SteadyClock::now() + std::chrono::microseconds(microseconds);
  do {
    if (querying && searchAbandoned_) return false;
    pumpEventsUntil(deadline, -1, querying);
  } while (SteadyClock::now() < deadline);
  return !(querying && searchAbandoned_);
}

void HardwareSettingsWindow::showDevicePaths() {
  // COM1..COM12 stay the user's words; the tooltip says which device each one is here.
  const sorvan::platform::PortMap map = sorvan::platform::loadPortMap();
  for (int port = 1; port <= kPortCount; ++port) {
    const std::string path = map.devicePath(port);
    portButtons_[port]->setToolTip(path.empty() ? QStringLiteral("No device for this port")
                                                : toQt(path));
  }
}

}  // namespace sorvan::gui
