#pragma once
// The "Script parameters" group: the script's name and text, Test, the list that inserts a
// Send statement for a frame of the catalogue, Cancel and Save, and its help label.

#include <QGroupBox>
#include <string>
#include <vector>

#include "core/catalogue/EditModes.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sorvan::gui {

class ScriptPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit ScriptPanel(QWidget* parent);

  // Shows the name and text of a script record.
  void showScript(const std::string& record);
  // The record of what the panel shows.
  std::string buildScriptRecord() const;

  QString scriptText() const;
  void setScriptText(const QString& text);
  // The text's lines as the check reads them (Windows-1252).
  std::vector<std::string> scriptLines() const;
  // A check disables Test while it runs and enables it when it ends, whatever the mode.
  void setTestEnabled(bool enabled);
  bool isEditing() const;
  // The Send statements the insertion list offers.
  void setSendStatements(const QStringList& statements);

  // Applies an edit mode's state to one of the panel's control groups.
  void applyControlState(catalogue::ControlGroup group, catalogue::ControlState state);
  // The keyboard in the name field, its text selected, so typing renames the entry.
  void focusName();

 public slots:
  // Puts the chosen Send statement in place of the text's selection, or at the caret.
  void insertSendStatement(int index);

 signals:
  void saveClicked();
  void cancelClicked();
  // Test, or F9 in the text.
  void checkRequested();
  // F1 in the text.
  void helpIndexRequested();
  // The "?" on the caption.
  void helpClicked();
  // A double-click on the text (the window opens the large editor while it is edited).
  void editorRequested();
  // Characters the file cannot hold were typed in the name or text and refused.
  void textRefused(const QString& note);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool scriptKeyPressed(int key);

  QLineEdit* scriptNameEdit_ = nullptr;
  QPlainTextEdit* scriptEdit_ = nullptr;
  QPushButton* testScriptButton_ = nullptr;
  QComboBox* sendStatementCombo_ = nullptr;
  QPushButton* cancelScriptButton_ = nullptr;
  QPushButton* saveScriptButton_ = nullptr;
  QLabel* scriptHelpLabel_ = nullptr;
};

}  // namespace sorvan::gui
