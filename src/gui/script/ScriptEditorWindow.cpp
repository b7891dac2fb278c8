/*
 * Builds the script editor window and keeps its text flowing to the owner through textCopied: each
 * key press in the text, Test and hiding emit the whole text, and Test and F9 follow that with
 * checkRequested. Refusals from the text control are passed on as textRefused. The controls are
 * placed by hand on each resize: the text above one bottom row.
 */
#include "gui/script/ScriptEditorWindow.h"

#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/Cp1252TextEdit.h"

namespace sorvan::gui {

ScriptEditorWindow::ScriptEditorWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("scriptEditorWindow");
  setWindowTitle("Editor");

  auto* scriptEdit = new Cp1252TextEdit(this);
  // Signal to signal: whoever listens to the window hears the refusal without knowing the text
  // control.
  connect(scriptEdit, &Cp1252TextEdit::refused, this, &ScriptEditorWindow::textRefused);
  scriptEdit_ = scriptEdit;
  scriptEdit_->setObjectName("scriptEdit");
  QFont courier("Courier New");
  courier.setStyleHint(QFont::Monospace);
  courier.setPixelSize(12);
  scriptEdit_->setFont(courier);

  testScriptButton_ = new QPushButton("Test", this);
  testScriptButton_->setObjectName("testScriptButton");
  testScriptButton_->setToolTip("(F9)");

  sendStatementCombo_ = new QComboBox(this);
  sendStatementCombo_->setObjectName("sendStatementCombo");
  sendStatementCombo_->setEditable(false);
  sendStatementCombo_->setToolTip("\"Send (...)\"");

  connect(testScriptButton_, &QPushButton::clicked, this, &ScriptEditorWindow::copyAndCheck);
  connect(sendStatementCombo_, &QComboBox::activated, this,
          &ScriptEditorWindow::insertSendStatement);
  // Without this filter no key would reach eventFilter, and the owner's copy would wait for Test
  // or hide.
  scriptEdit_->installEventFilter(this);

  resize(425, 423);
  // Places the controls for the size just set, without waiting for a resize event.
  placeControls();
}

void ScriptEditorWindow::placeOver(const QWidget* window) {
  // A null window leaves the position unchanged.
  if (window != nullptr) move(window->x(), window->y() - 24);
}

QString ScriptEditorWindow::scriptText() const {
  return scriptEdit_->toPlainText();
}

void ScriptEditorWindow::setScriptText(const QString& text) {
  scriptEdit_->setPlainText(text);
}

void ScriptEditorWindow::setSendStatements(const QStringList& statements) {
  sendStatementCombo_->clear();
  sendStatementCombo_->addItems(statements);
}

void ScriptEditorWindow::insertSendStatement(int index) {
  // A negative index falls back to the current text; an empty statement, as with an empty list,
  // inserts nothing.
  const QString statement =
      index >= 0 ? sendStatementCombo_->itemText(index) : sendStatementCombo_->currentText();
  if (!statement.isEmpty()) scriptEdit_->insertPlainText(statement);
}

void ScriptEditorWindow::copyAndCheck() {
  // The text goes out before the check is asked for, so the check runs on what the editor shows.
  emit textCopied(scriptText());
  emit checkRequested();
}

// Every key hands the text over before it acts; F9 then checks it. The key goes on in any case.
bool ScriptEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scriptEdit_ && event->type() == QEvent::KeyPress) {
    // Sent before the key acts, so this copy lacks the key's own effect; that change arrives with
    // the next key, Test or hide.
    emit textCopied(scriptText());
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) emit checkRequested();
  }
  return QWidget::eventFilter(watched, event);
}

void ScriptEditorWindow::hideEvent(QHideEvent* event) {
  // Hiding closes that gap: the copy now includes the last key's change.
  emit textCopied(scriptText());
  QWidget::hideEvent(event);
}

void ScriptEditorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeControls();
}

void ScriptEditorWindow::placeControls() {
  // The text fills everything above a bottom row holding the button and the list.
  const int margin = 4;
  // E.g. a button 23 high and a list 22 high in a 423-pixel window give rowTop 423 − 4 − 23 = 396
  // and a text area 392 high.
  const int rowHeight =
      std::max(testScriptButton_->sizeHint().height(), sendStatementCombo_->sizeHint().height());
  const int rowTop = height() - margin - rowHeight;
  scriptEdit_->setGeometry(0, 0, width(), std::max(0, rowTop - margin));
  // The button stays at least 60 wide and the list at least 80, even if a narrow window cuts them
  // off on the right.
  const int buttonWidth = std::max(60, testScriptButton_->sizeHint().width());
  testScriptButton_->setGeometry(margin, rowTop, buttonWidth, rowHeight);
  const int listLeft = margin + buttonWidth + margin;
  sendStatementCombo_->setGeometry(listLeft, rowTop, std::max(80, width() - listLeft - margin),
                                   rowHeight);
}

}  // namespace sorvan::gui
