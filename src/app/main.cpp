// Sorvan: the program entry. Creates the eight windows in order, loads the last
// configuration and runs the event loop; closing the main window ends the process.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gui/MessageBoxSink.h"
#include "gui/main/CreateWindows.h"
#include "gui/main/TfrmMain.h"
#include "gui/windows/Windows.h"

namespace {

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// An error that escapes an event handler is reported and the program goes on.
class SorvanApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      sorvan::gui::messages().showMessage(error.what());
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (!displayAvailable()) {
    std::fputs("sorvan: no display available (set DISPLAY or run under xvfb-run)\n", stderr);
    return 1;
  }
  SorvanApplication app(argc, argv);
  QApplication::setApplicationName("Sorvan");
  // Only the main window's close ends the program (after saving), whichever window closes last.
  QApplication::setQuitOnLastWindowClosed(false);
  try {
    sorvan::gui::createWindows();
    frmMain->StartUp();
  } catch (const std::exception& error) {
    // During start-up an error ends the program after its message.
    sorvan::gui::messages().showMessage(error.what());
    return 1;
  }
  return QApplication::exec();
}
