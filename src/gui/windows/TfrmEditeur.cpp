#include "gui/windows/TfrmEditeur.h"

#include <QComboBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "gui/main/TfrmMain.h"
#include "gui/windows/Windows.h"

TfrmEditeur::TfrmEditeur(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmEditeur");
  setWindowTitle("Editor");

  txtMemo_ = new QPlainTextEdit(this);
  txtMemo_->setObjectName("txtMemo");
  QFont courier("Courier New");
  courier.setStyleHint(QFont::Monospace);
  courier.setPixelSize(12);
  txtMemo_->setFont(courier);

  butTestSyntaxe_ = new QPushButton("Test", this);
  butTestSyntaxe_->setObjectName("butTestSyntaxe");
  butTestSyntaxe_->setToolTip("(F9)");

  cboListeTrames_ = new QComboBox(this);
  cboListeTrames_->setObjectName("cboListeTrames");
  cboListeTrames_->setEditable(false);
  cboListeTrames_->setToolTip("\"Send (...)\"");

  resize(425, 423);
  placeControls();
  // Opens over the main window: same left edge, top edge 24 pixels higher, as the main
  // window stands when this one is created.
  if (frmMain != nullptr) move(frmMain->x(), frmMain->y() - 24);
}

void TfrmEditeur::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeControls();
}

void TfrmEditeur::placeControls() {
  // The memo fills everything above a bottom row holding the button and the list.
  const int margin = 4;
  const int rowHeight =
      std::max(butTestSyntaxe_->sizeHint().height(), cboListeTrames_->sizeHint().height());
  const int rowTop = height() - margin - rowHeight;
  txtMemo_->setGeometry(0, 0, width(), std::max(0, rowTop - margin));
  const int buttonWidth = std::max(60, butTestSyntaxe_->sizeHint().width());
  butTestSyntaxe_->setGeometry(margin, rowTop, buttonWidth, rowHeight);
  const int listLeft = margin + buttonWidth + margin;
  cboListeTrames_->setGeometry(listLeft, rowTop, std::max(80, width() - listLeft - margin),
                               rowHeight);
}
