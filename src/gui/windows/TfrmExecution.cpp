#include "gui/windows/TfrmExecution.h"

TfrmExecution::TfrmExecution(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmExecution");
  setWindowTitle("Execution script");
  resize(286, 371);
}

void TfrmExecution::showEvent(QShowEvent* event) {
  // Every showing brings the window back to its designed size.
  resize(286, 371);
  QWidget::showEvent(event);
}
