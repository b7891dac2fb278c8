/*
 * Builds the three-panel status bar and maps panel numbers to its widgets. Panel 0 is a
 * self-painting port panel that reads its sources; panels 1 and 2 are labels.
 */
#include "gui/main/StatusBar.h"

#include <QLabel>

namespace sorvan::gui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("statusBar");
  setSizeGripEnabled(false);

  portPanel_ = new StatusPortPanel(this);
  portPanel_->setObjectName("portPanel");
  // These fixed widths keep the port and run panels steady as their texts change.
  portPanel_->setFixedWidth(70);
  runLabel_ = new QLabel(this);
  runLabel_->setObjectName("runLabel");
  runLabel_->setFixedWidth(50);
  // The last panel takes the rest of the bar, so longer outcomes stay readable.
  outcomeLabel_ = new QLabel(this);
  outcomeLabel_->setObjectName("outcomeLabel");
  outcomeLabel_->setMinimumWidth(50);
  // Only the labels get a sunken frame, because the port panel paints its own face.
  for (QLabel* panel : {runLabel_, outcomeLabel_}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  addWidget(portPanel_);
  addWidget(runLabel_);
  addWidget(outcomeLabel_, 1);
}

void StatusBar::setPortSources(StatusPortPanel::PortSource port, StatusPortPanel::LinkSource link) {
  portPanel_->setSources(std::move(port), std::move(link));
}

void StatusBar::setText(int panel, const QString& text) {
  // A text sent to panel 0, or to any number but 1 and 2, is ignored.
  if (panel == 1) runLabel_->setText(text);
  if (panel == 2) outcomeLabel_->setText(text);
}

QString StatusBar::text(int panel) const {
  if (panel == 0) return portPanel_->portText();
  if (panel == 1) return runLabel_->text();
  if (panel == 2) return outcomeLabel_->text();
  // An unknown panel number gives an empty string.
  return {};
}

bool StatusBar::linkLampOn() const {
  return portPanel_->linkOpen();
}

}  // namespace sorvan::gui
