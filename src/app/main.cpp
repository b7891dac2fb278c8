// Sorvan: the program entry. Creates the windows in order, loads the last
// configuration and runs the event loop; closing the main window ends the process.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/host/SignalCloser.h"
#include "gui/host/SorvanApplication.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RecoveryKeeper.h"
#include "platform/ConfigLocation.h"

namespace {

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    std::fputs("sorvan: no display available (set DISPLAY or run under xvfb-run)\n", stderr);
    return 1;
  }
  sorvan::gui::SorvanApplication app(argc, argv);
  try {
    sorvan::gui::createWindows();
    sorvan::gui::MainWindow* window = sorvan::gui::mainWindow();
    auto* recovery =
        new sorvan::gui::RecoveryKeeper(*window, sorvan::platform::stateFolder(), window);
    // Every orderly end (the window's close, a signal, the remote "Close") removes the
    // recovery file; only a crash, a kill or a power cut leaves it.
    window->setExitProcess([recovery](int code) {
      recovery->endOrderly();
      std::fflush(nullptr);
      std::_Exit(code);
    });
    window->startUp();
    recovery->startKeeping(true);
    new sorvan::gui::SignalCloser([window] { window->close(); }, &app);
  } catch (const std::exception& error) {
    // During start-up an error ends the program after its message.
    sorvan::gui::messages().showMessage(error.what());
    return 1;
  }
  return sorvan::gui::SorvanApplication::exec();
}
