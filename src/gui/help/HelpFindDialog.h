#pragma once
// The help window's find dialog: the text to find, the match-case box and "Find Next". It
// stays open beside the help window; each press of "Find Next" asks for the next match.

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace sorvan::gui {

class HelpFindDialog : public QDialog {
  Q_OBJECT

 public:
  explicit HelpFindDialog(QWidget* parent = nullptr);

  std::string searchText() const;  // Windows-1252
  bool matchCase() const;

 signals:
  void findNextRequested();

 private:
  QLineEdit* findTextEdit_ = nullptr;
  QCheckBox* matchCaseCheck_ = nullptr;
  QPushButton* findNextButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace sorvan::gui
