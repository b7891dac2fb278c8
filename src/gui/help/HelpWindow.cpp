#include "gui/help/HelpWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace sorvan::gui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("helpWindow");
  setWindowTitle("Help");
  // Nearly the whole screen, centred, leaving a 25-pixel margin all round.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  resize(area.width() - 50, area.height() - 50);
  move(area.center() - rect().center());
}

}  // namespace sorvan::gui
