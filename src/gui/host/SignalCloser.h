#pragma once
// Ends the program on SIGTERM, SIGHUP and SIGINT the way the window's own close does (the
// catalogue is saved), from the event loop rather than inside a signal handler.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace sorvan::gui {

class SignalCloser : public QObject {
  Q_OBJECT

 public:
  SignalCloser(std::function<void()> close, QObject* parent = nullptr);

 private:
  void signalArrived();

  std::function<void()> close_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sorvan::gui
