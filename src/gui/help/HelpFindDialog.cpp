/*
 * Builds a modeless find dialog whose Find Next button only emits findNextRequested. The owner
 * then reads searchText() and matchCase(), and no searching happens here. Cancel rejects the
 * dialog, which hides it. Row 0 holds the label, text field and Find Next; row 1 holds the check
 * box across two columns and Cancel.
 */
#include "gui/help/HelpFindDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/QtText.h"

namespace sorvan::gui {

HelpFindDialog::HelpFindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("findDialog");
  setWindowTitle("Find");
  setModal(false);
  findTextEdit_ = new QLineEdit(this);
  findTextEdit_->setObjectName("findTextEdit");
  matchCaseCheck_ = new QCheckBox("Match &case", this);
  matchCaseCheck_->setObjectName("matchCaseCheck");
  findNextButton_ = new QPushButton("&Find Next", this);
  findNextButton_->setObjectName("findNextButton");
  // As the default button, Find Next is pressed by Enter in the text field.
  findNextButton_->setDefault(true);
  cancelButton_ = new QPushButton("Cancel", this);
  cancelButton_->setObjectName("cancelButton");

  auto* label = new QLabel("Fi&nd what:", this);
  // The buddy lets the label's Alt+N shortcut move focus to the text field.
  label->setBuddy(findTextEdit_);
  auto* grid = new QGridLayout(this);
  grid->addWidget(label, 0, 0);
  grid->addWidget(findTextEdit_, 0, 1);
  grid->addWidget(findNextButton_, 0, 2);
  grid->addWidget(matchCaseCheck_, 1, 0, 1, 2);
  grid->addWidget(cancelButton_, 1, 2);

  connect(findNextButton_, &QPushButton::clicked, this, &HelpFindDialog::findNextRequested);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

std::string HelpFindDialog::searchText() const {
  return fromQt(findTextEdit_->text());
}

bool HelpFindDialog::matchCase() const {
  return matchCaseCheck_->isChecked();
}

}  // namespace sorvan::gui
