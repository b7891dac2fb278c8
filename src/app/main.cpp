// Sorvan: the program entry. Creates the windows in order, loads the last
// configuration and runs the event loop; closing the main window ends the process.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/host/SorvanApplication.h"
#include "gui/main/MainWindow.h"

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
    sorvan::gui::mainWindow()->startUp();
  } catch (const std::exception& error) {
    // During start-up an error ends the program after its message.
    sorvan::gui::messages().showMessage(error.what());
    return 1;
  }
  return sorvan::gui::SorvanApplication::exec();
}
