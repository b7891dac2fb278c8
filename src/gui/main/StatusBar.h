#pragma once
// The main window's status bar: panel 0 shows the port (the open link's, else the chosen one)
// and the link lamp, panel 1 the run mark (" RUN"), panel 2 the outcome of the last
// transmission or script check.

#include <QStatusBar>

#include "gui/main/StatusPortPanel.h"

class QLabel;

namespace sorvan::gui {

class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent = nullptr);

  // Where panel 0 reads the port and the link state each time it is drawn.
  void setPortSources(StatusPortPanel::PortSource port, StatusPortPanel::LinkSource link);

  // Panels 1 and 2 take texts; panel 0 only shows its port text.
  void setText(int panel, const QString& text);
  QString text(int panel) const;
  bool linkLampOn() const;

 private:
  StatusPortPanel* portPanel_ = nullptr;
  QLabel* runLabel_ = nullptr;
  QLabel* outcomeLabel_ = nullptr;
};

}  // namespace sorvan::gui
