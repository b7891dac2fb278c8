#include "gui/host/SorvanApplication.h"

#include <exception>

#include "gui/MessageBoxSink.h"

namespace sorvan::gui {

SorvanApplication::SorvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Sorvan");
  // Only the main window's close ends the program (after saving), whichever window closes last.
  setQuitOnLastWindowClosed(false);
}

bool SorvanApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    messages().showMessage(error.what());
  }
  return false;
}

}  // namespace sorvan::gui
