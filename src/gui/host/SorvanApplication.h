#pragma once
// The application object: an error that escapes an event handler is reported through the
// window message sink and the program goes on, as the standard exception report does.

#include <QApplication>

namespace sorvan::gui {

class SorvanApplication : public QApplication {
 public:
  SorvanApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace sorvan::gui
