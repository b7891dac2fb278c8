#include "gui/windows/TfrmAide.h"

#include <QGuiApplication>
#include <QScreen>

TfrmAide::TfrmAide(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmAide");
  setWindowTitle("Help");
  // Nearly the whole screen, centred, leaving a 25-pixel margin all round.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  resize(area.width() - 50, area.height() - 50);
  move(area.center() - rect().center());
}
