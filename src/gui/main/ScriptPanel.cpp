/*
 * Builds the script group box: a name field, a monospace script editor, Test, the Send statement
 * list, Cancel, Save and a help label. The box starts hidden and its fields start read-only until
 * applyControlState opens them for an edit mode. showScript fills the fields from a record, and
 * buildScriptRecord turns them back into one, splitting the text with textLines. Mouse and key
 * events on the help label, the editor and its viewport pass through eventFilter and leave as
 * signals for the window to handle.
 */
#include "gui/main/ScriptPanel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/Controls.h"
#include "gui/Cp1252TextEdit.h"
#include "gui/Cp1252Validator.h"
#include "gui/QtText.h"
#include "gui/main/PanelKeys.h"

namespace sorvan::gui {

namespace {

using catalogue::Access;
using catalogue::ControlGroup;

// The text's lines as a multi-line edit counts them: a final line break ends the last line
// and starts no new one. A stray carriage return breaks a line too, so none reaches a record.
std::vector<std::string> textLines(QString text) {
  std::vector<std::string> lines;
  // Carriage returns become line feeds first, so "a\rb" gives the two lines "a" and "b".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Empty text gives no lines at all, not one empty line.
  if (text.isEmpty()) return lines;
  QStringList pieces = text.split(QLatin1Char('\n'));
  // With "a\nb\n", the split gives "a", "b" and "" and the last piece is dropped, leaving two
  // lines; a lone "\n" gives one empty line.
  if (text.endsWith(QLatin1Char('\n'))) pieces.removeLast();
  lines.reserve(static_cast<std::size_t>(pieces.size()));
  for (const QString& piece : pieces) lines.push_back(fromQt(piece));
  return lines;
}

}  // namespace

ScriptPanel::ScriptPanel(QWidget* parent) : QGroupBox("Script parameters", parent) {
  setObjectName("scriptPanel");
  makeCaptionBold(this);
  setGeometry(5, 176, 417, 350);
  hide();

  makeLabel(this, "Name :", 8, 23);
  scriptNameEdit_ = makeReadOnlyEdit(this, "scriptNameEdit", {50, 20, 358, 21});

  auto* scriptEdit = makeControl<Cp1252TextEdit>(this, "scriptEdit");
  // Refusals from both the script text and the name field's validator leave through the same
  // textRefused signal.
  connect(scriptEdit, &Cp1252TextEdit::refused, this, &ScriptPanel::textRefused);
  connect(keepToCp1252(scriptNameEdit_), &Cp1252Validator::refused, this,
          &ScriptPanel::textRefused);
  scriptEdit_ = scriptEdit;
  scriptEdit_->setGeometry(9, 46, 398, 266);
  scriptEdit_->setFont(monospaceFont(9));
  // The editor stays read-only until an edit mode opens the script fields.
  scriptEdit_->setReadOnly(true);
  // Without wrapping, each screen line is one line of the script.
  scriptEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab goes into the text instead of moving the focus.
  scriptEdit_->setTabChangesFocus(false);
  scriptEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scriptEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setButtonFace(scriptEdit_);

  testScriptButton_ = makeButton(this, "testScriptButton", "Test", {9, 320, 40, 20}, false);
  testScriptButton_->setToolTip("(F9)");
  sendStatementCombo_ = makeDropDown(this, "sendStatementCombo", 54, 320, 217);
  sendStatementCombo_->setToolTip("\"Send (...)\"");
  cancelScriptButton_ = makeButton(this, "cancelScriptButton", "Cancel", {277, 320, 62, 20}, false);
  saveScriptButton_ = makeButton(this, "saveScriptButton", "Save", {345, 320, 62, 20}, false);
  scriptHelpLabel_ = makeHelpLabel(this, "scriptHelpLabel", afterCaption(this, 120), 0);

  connect(testScriptButton_, &QPushButton::clicked, this, &ScriptPanel::checkRequested);
  connect(cancelScriptButton_, &QPushButton::clicked, this, &ScriptPanel::cancelClicked);
  connect(saveScriptButton_, &QPushButton::clicked, this, &ScriptPanel::saveClicked);
  // activated fires on every choice, including a repeat of the current item, so the same statement
  // can be inserted twice.
  connect(sendStatementCombo_, &QComboBox::activated, this, &ScriptPanel::insertSendStatement);
  // The viewport is watched as well because the editor's mouse events arrive there, while its key
  // presses go to the editor itself.
  for (QObject* o :
       std::initializer_list<QObject*>{scriptHelpLabel_, scriptEdit_, scriptEdit_->viewport()}) {
    o->installEventFilter(this);
  }
  new PanelKeys(this, saveScriptButton_, cancelScriptButton_, scriptEdit_);
}

void ScriptPanel::showScript(const std::string& record) {
  scriptNameEdit_->setText(toQt(catalogue::entryName(record)));
  const std::string shown = catalogue::scriptText(catalogue::scriptBodyOf(record));
  // The text edit keeps its lines with '\n'.
  scriptEdit_->setPlainText(toQt(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

std::string ScriptPanel::buildScriptRecord() const {
  QString name = scriptNameEdit_->text();
  // Line breaks in the name become spaces, so "A\nB" is saved as "A B" and the name stays on one
  // line.
  name.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return catalogue::buildScriptRecord(fromQt(name), textLines(scriptEdit_->toPlainText()));
}

QString ScriptPanel::scriptText() const {
  return scriptEdit_->toPlainText();
}

void ScriptPanel::setScriptText(const QString& text) {
  scriptEdit_->setPlainText(text);
}

std::vector<std::string> ScriptPanel::scriptLines() const {
  return textLines(scriptEdit_->toPlainText());
}

void ScriptPanel::setTestEnabled(bool enabled) {
  testScriptButton_->setEnabled(enabled);
  // The button is repainted at once rather than on a later event loop pass.
  testScriptButton_->repaint();
}

void ScriptPanel::focusName() {
  scriptNameEdit_->setFocus(Qt::OtherFocusReason);
  scriptNameEdit_->selectAll();
}

bool ScriptPanel::isEditing() const {
  return !scriptEdit_->isReadOnly();
}

void ScriptPanel::setSendStatements(const QStringList& statements) {
  sendStatementCombo_->clear();
  sendStatementCombo_->addItems(statements);
}

void ScriptPanel::applyControlState(ControlGroup group, catalogue::ControlState state) {
  // Only Access::Open opens the controls; any other access closes them.
  const bool open = state.access == Access::Open;
  if (group == ControlGroup::ScriptFields) {
    scriptNameEdit_->setReadOnly(!open);
    scriptEdit_->setReadOnly(!open);
    // When painted is false the fields keep their colours and only their read-only state changes.
    if (state.painted) {
      paintField(scriptNameEdit_, open);
      paintField(scriptEdit_, open);
    }
  } else if (group == ControlGroup::ScriptControls) {
    for (QWidget* w : std::initializer_list<QWidget*>{sendStatementCombo_, testScriptButton_,
                                                      saveScriptButton_, cancelScriptButton_}) {
      w->setEnabled(open);
    }
  }
}

void ScriptPanel::insertSendStatement(int index) {
  // A negative index falls back to the list's current text.
  const QString statement =
      index >= 0 ? sendStatementCombo_->itemText(index) : sendStatementCombo_->currentText();
  // An empty choice inserts nothing.
  if (statement.isEmpty()) return;
  // Replaces the selection, or goes in at the caret; no line break is added.
  scriptEdit_->insertPlainText(statement);
}

bool ScriptPanel::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (watched == scriptHelpLabel_) {
        emit helpClicked();
        // A release on the help label is consumed, so the label sees no click of its own.
        return true;
      }
      break;
    case QEvent::MouseButtonDblClick:
      // The double-click is not consumed and still reaches the editor.
      if (watched == scriptEdit_->viewport()) emit editorRequested();
      break;
    case QEvent::KeyPress:
      // The key handler's result decides whether the editor still sees the key.
      if (watched == scriptEdit_) return scriptKeyPressed(static_cast<QKeyEvent*>(event)->key());
      break;
    default:
      break;
  }
  // All other events go to the default filter.
  return QGroupBox::eventFilter(watched, event);
}

// F9 checks the script and is passed on; F1 opens the help index and is consumed.
bool ScriptPanel::scriptKeyPressed(int key) {
  if (key == Qt::Key_F9) {
    emit checkRequested();
    // F9 is not consumed, so the editor still receives the key.
    return false;
  }
  if (key == Qt::Key_F1) {
    emit helpIndexRequested();
    return true;
  }
  // All other keys go on to the editor.
  return false;
}

}  // namespace sorvan::gui
