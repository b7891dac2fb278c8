/*
 * Sets only the window's object name and title.
 */
#include "gui/windows/TCompilo.h"

TCompilo::TCompilo(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Compilo");
  setWindowTitle("Compilo");
}
