#include "gui/about/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <utility>

namespace sorvan::gui {

LinkLabel::LinkLabel(const QString& address, QUrl target, QWidget* parent)
    : QLabel(address, parent), target_(std::move(target)) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  setPalette(blue);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a release over the label; without a mail program or a browser nothing happens.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    QDesktopServices::openUrl(target_);
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace sorvan::gui
