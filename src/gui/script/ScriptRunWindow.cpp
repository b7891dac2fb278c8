#include "gui/script/ScriptRunWindow.h"

namespace sorvan::gui {

ScriptRunWindow::ScriptRunWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("scriptRunWindow");
  setWindowTitle("Execution script");
  resize(286, 371);
}

void ScriptRunWindow::showEvent(QShowEvent* event) {
  // Every showing brings the window back to its designed size.
  resize(286, 371);
  QWidget::showEvent(event);
}

}  // namespace sorvan::gui
