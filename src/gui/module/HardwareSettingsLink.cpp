// The window's link to the module: the Linux serial line and the module protocol over it.

#include <QRadioButton>

#include "core/module/ModuleLink.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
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
