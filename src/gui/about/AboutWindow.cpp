#include "gui/about/AboutWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace sorvan::gui {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("aboutWindow");
  setWindowTitle("Version and Contacts");
  setFixedSize(278, 387);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

}  // namespace sorvan::gui
