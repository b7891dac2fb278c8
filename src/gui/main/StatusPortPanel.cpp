/*
 * Draws the port text and the link lamp, asking the two sources for their state on each paint.
 * setSources schedules a repaint so new sources show at once.
 */
#include "gui/main/StatusPortPanel.h"

#include <QPainter>

namespace sorvan::gui {

StatusPortPanel::StatusPortPanel(QWidget* parent) : QWidget(parent) {}

void StatusPortPanel::setSources(PortSource port, LinkSource link) {
  port_ = std::move(port);
  link_ = std::move(link);
  update();
}

QString StatusPortPanel::portText() const {
  // Without a port source the port counts as 0; only values 1 to 12 give text, so 3 gives "COM3"
  // and 13 gives an empty string.
  const int port = port_ ? port_() : 0;
  return port >= 1 && port <= 12 ? QStringLiteral("COM%1").arg(port) : QString();
}

bool StatusPortPanel::linkOpen() const {
  // Without a link source the lamp stays off.
  return link_ && link_();
}

void StatusPortPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  painter.setPen(Qt::black);
  painter.setFont(font());
  // The text starts at x 16, to the right of the lamp.
  painter.drawText(QRect(16, 0, width() - 16, height()), Qt::AlignLeft | Qt::AlignTop, portText());
  // The 8 x 8 square (3,3)-(11,11), one-pixel outline, then the 6 x 6 lamp inside it.
  painter.setBrush(palette().color(QPalette::Button));
  painter.drawRect(3, 3, 7, 7);
  painter.fillRect(4, 4, 6, 6, QColor::fromRgb(linkOpen() ? kLampOn : kLampOff));
}

QSize StatusPortPanel::sizeHint() const {
  // The width of 70 matches the fixed width the status bar gives this panel.
  return {70, fontMetrics().height() + 2};
}

}  // namespace sorvan::gui
