/*
 * GuiHost forwards messages and confirmations to the window message sink and status text to the
 * StatusBar it holds by reference, and pumpEventsUntil makes one pass of the event loop that waits
 * only while the deadline is still ahead, ended by a read notifier or a single-shot timer.
 */
#include "gui/host/GuiHost.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/StatusBar.h"

namespace sorvan::gui {

void GuiHost::showMessage(const std::string& text, const std::string& caption) {
  messages().showMessage(text, caption);
}

bool GuiHost::confirm(const std::string& text, const std::string& caption) {
  return messages().confirm(text, caption);
}

void GuiHost::setStatus(int panel, const std::string& text) {
  statusBar_.setText(panel, toQt(text));
  // repaint() paints at once, so the text shows even while a long operation keeps the loop from
  // running.
  statusBar_.repaint();
}

void GuiHost::showProgress(int panel, const std::string& text) {
  setStatus(panel, text);
}

void GuiHost::repaintStatus() {
  statusBar_.repaint();
}

void GuiHost::pumpEvents(SteadyClock::time_point deadline, int waitFd) {
  pumpEventsUntil(deadline, waitFd);
}

void pumpEventsUntil(SteadyClock::time_point deadline, int waitFd, bool userInput) {
  using std::chrono::ceil;
  using std::chrono::milliseconds;
  const QEventLoop::ProcessEventsFlags flags =
      userInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
  // Rounded up: 0.3 ms left gives 1 ms, not 0, so a close deadline still waits instead of
  // spinning.
  const auto left = ceil<milliseconds>(deadline - SteadyClock::now());
  if (left.count() <= 0) {
    QCoreApplication::processEvents(flags);
    return;
  }
  // The notifier and the timer are event sources: the wait below ends when either fires,
  // or when any other event (input, paint, posted) has been handled.
  std::unique_ptr<QSocketNotifier> notifier;
  if (waitFd >= 0) notifier = std::make_unique<QSocketNotifier>(waitFd, QSocketNotifier::Read);
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  timer.start(left);
  QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
}

}  // namespace sorvan::gui
