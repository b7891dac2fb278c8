#pragma once
// The large script editor: the script text, a Test button and the list that inserts Send
// statements for the catalogue's frames. The main window's script panel keeps the script;
// this window only edits a copy of its text.

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace sorvan::gui {

class ScriptEditorWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptEditorWindow(QWidget* parent = nullptr);

  // Opens over `window`: same left edge, top edge 24 pixels higher.
  void placeOver(const QWidget* window);

  QString scriptText() const;
  void setScriptText(const QString& text);
  void setSendStatements(const QStringList& statements);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeControls();

  QPlainTextEdit* scriptEdit_ = nullptr;
  QPushButton* testScriptButton_ = nullptr;
  QComboBox* sendStatementCombo_ = nullptr;
};

}  // namespace sorvan::gui
