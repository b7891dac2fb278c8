// The window's link to the module: the Linux serial line and the module protocol over it.

#include <QLabel>
#include <QRadioButton>
#include <chrono>

#include "core/module/ModuleLink.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/host/GuiHost.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/module/PortWatcher.h"
#include "platform/PortDescription.h"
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
  // Adapters plugged in or pulled out while the window is open show at once.
  connect(new PortWatcher(this), &PortWatcher::portsChanged, this,
          &HardwareSettingsWindow::showDevicePaths);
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
  // COM1..COM12 stay the user's words; the tooltip says which device and adapter each one is
  // here, as "sorvan-cli ports" does. A port whose device changed has no answer any more.
  const sorvan::platform::SystemRoots roots = sorvan::platform::systemRoots();
  const sorvan::platform::PortMap map = sorvan::platform::loadPortMap(roots);
  for (int port = 1; port <= kPortCount; ++port) {
    const QString shown =
        toQt(sorvan::platform::portSummary(sorvan::platform::describePort(map, port, roots)));
    const QString before = portButtons_[port]->toolTip();
    if (!before.isEmpty() && before != shown && !searching_) {
      portAnswerLabels_[port]->setText("-");
      portAnswerLabels_[port]->setToolTip({});
    }
    portButtons_[port]->setToolTip(shown);
  }
}

}  // namespace sorvan::gui
