// The window on small or scaled screens: 602 pixels high as designed where that fits, and
// otherwise as high as the screen allows, its panels scrolling, its title bar on the screen
// (a 1366 x 768 screen at 200 % offers 683 x 384).

#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "gui/main/MainWindow.h"

namespace sorvan::gui {

namespace {

constexpr int kWidth = 442;
constexpr int kDesignedHeight = 602;
// Below this the list and a few lines of a panel would no longer show together.
constexpr int kSmallestHeight = 240;

int clamped(int value, int low, int high) {
  return std::clamp(value, low, std::max(low, high));
}

}  // namespace

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  fitToScreen();
  // A window manager frames the window after it is shown: fit again with the real frame.
  QTimer::singleShot(250, this, &MainWindow::fitToScreen);
  if (QWindow* handle = windowHandle()) {
    connect(handle, &QWindow::screenChanged, this, &MainWindow::fitToScreen, Qt::UniqueConnection);
  }
}

void MainWindow::fitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QRect frame = frameGeometry();
  const int decoration = frame.height() - height();
  const int fittingHeight = available.height() - decoration;
  const bool scrolled = fittingHeight < kDesignedHeight;
  const int width =
      kWidth + (scrolled ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0);
  setMinimumSize(width, scrolled ? std::max(kSmallestHeight, fittingHeight) : kDesignedHeight);
  setMaximumWidth(width);
  if (scrolled && height() > fittingHeight) resize(width, minimumHeight());
  // The title bar first: the top left corner of the frame stays on the screen.
  const QRect now = frameGeometry();
  const QPoint corner(clamped(now.x(), available.left(), available.right() + 1 - now.width()),
                      clamped(now.y(), available.top(), available.bottom() + 1 - now.height()));
  if (corner != now.topLeft()) move(corner);
}

}  // namespace sorvan::gui
