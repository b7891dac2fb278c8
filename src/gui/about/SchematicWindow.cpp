/*
 * Shows the schematic picture in a scroll area made into a top-level window, opened at 448 by 400
 * and centred on the primary screen. bringBack reopens it, and Escape only hides it, so the same
 * window is reused.
 */
#include "gui/about/SchematicWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

#include "gui/about/SchematicPicture.h"

namespace sorvan::gui {

SchematicWindow::SchematicWindow(QWidget* parent) : QScrollArea(parent) {
  // Qt::Window makes this widget its own window even when it has a parent.
  setWindowFlags(Qt::Window);
  setObjectName("schematicWindow");
  setWindowTitle("Schematic");
  setFrameShape(QFrame::NoFrame);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  // The viewport fills with the white Window colour, so space beyond the picture in a larger
  // window stays white.
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidget(new SchematicPicture);
  resize(448, 400);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

void SchematicWindow::bringBack() {
  // show() alone leaves a minimised window minimised, so it is restored first.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void SchematicWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QScrollArea::keyPressEvent(event);
}

}  // namespace sorvan::gui
