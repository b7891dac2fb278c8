/*
 * Watches the read end of the signal pipe with a notifier and calls the close function from the
 * event loop.
 */
#include "gui/host/SignalCloser.h"

#include <QSocketNotifier>
#include <utility>

#include "platform/SignalPipe.h"

namespace sorvan::gui {

SignalCloser::SignalCloser(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
  const int fd = platform::SignalPipe::install();
  if (fd < 0) return;  // no pipe: the signals keep their default action
  notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalCloser::signalArrived);
}

void SignalCloser::signalArrived() {
  // Nothing to take means no signal arrived, and nothing closes.
  if (platform::SignalPipe::take() < 0) return;
  // Drains the pipe, so signals arriving together lead to one close.
  while (platform::SignalPipe::take() >= 0) {
  }
  close_();
}

}  // namespace sorvan::gui
