/*
 * Creates a top-level window with a white, auto-filled background, 448 by 400 pixels.
 */
#include "gui/windows/TfrmSchematic.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

TfrmSchematic::TfrmSchematic(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmSchematic");
  setWindowTitle("Schematic");
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  resize(448, 400);
  // The resize comes first, so rect() already has the final size when the window is centred.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}
