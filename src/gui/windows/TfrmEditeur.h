#pragma once
// The large script editor: the script text, a Test button and the list that inserts Send
// statements for the catalogue's frames.

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class TfrmEditeur : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmEditeur(QWidget* parent = nullptr);

  QPlainTextEdit* txtMemo() const { return txtMemo_; }
  QComboBox* cboListeTrames() const { return cboListeTrames_; }
  QPushButton* butTestSyntaxe() const { return butTestSyntaxe_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeControls();

  QPlainTextEdit* txtMemo_ = nullptr;
  QPushButton* butTestSyntaxe_ = nullptr;
  QComboBox* cboListeTrames_ = nullptr;
};
