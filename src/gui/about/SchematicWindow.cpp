#include "gui/about/SchematicWindow.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace sorvan::gui {

SchematicWindow::SchematicWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("schematicWindow");
  setWindowTitle("Schematic");
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  resize(448, 400);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

}  // namespace sorvan::gui
