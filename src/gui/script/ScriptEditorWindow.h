#pragma once
// The large script editor: the script text, a Test button and the list that inserts Send
// statements for the catalogue's frames. The main window's script panel keeps the script;
// this window edits a copy of its text and hands it back on every key (before the key acts),
// on Test and when it is hidden, so every check and every save sees what the editor shows.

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

 public slots:
  // Puts the chosen Send statement in place of the text's selection, or at the caret.
  void insertSendStatement(int index);

 signals:
  // The whole text, for the main window's script memo.
  void textCopied(const QString& text);
  // Test, or F9 in the text: check the main window's script.
  void checkRequested();
  // Characters the file cannot hold were typed and refused.
  void textRefused(const QString& note);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeControls();
  void copyAndCheck();

  QPlainTextEdit* scriptEdit_ = nullptr;
  QPushButton* testScriptButton_ = nullptr;
  QComboBox* sendStatementCombo_ = nullptr;
};

}  // namespace sorvan::gui
