#pragma once
// Keeps the working catalogue and chosen port in the crash recovery file while the program
// runs, and offers, at start, to restore what a run that did not close normally left there.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "core/catalogue/RecoveryNames.h"

namespace sorvan::platform {
class RecoveryStore;
}

namespace sorvan::gui {

class MainWindow;

class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  // Asks the user a yes/no question; tests answer instead.
  using Question = std::function<bool(const std::string& text)>;

  // `folder` ends with '/'; the recovery file lives there.
  RecoveryKeeper(MainWindow& window, const std::string& folder, QObject* parent = nullptr);
  ~RecoveryKeeper() override;

  void setQuestion(Question ask) { ask_ = std::move(ask); }

  // Called once "LastSorvan.cfg" is loaded. A file left by a run that ended abnormally and
  // that differs from what was loaded is offered for restoring (Yes: it becomes the working
  // catalogue; No: it is kept aside as a dated copy). Without a user to ask (a hidden,
  // remote-controlled start) nothing is asked and that file is left for the next start.
  // From then on, every change is written to the recovery file.
  void startKeeping(bool userPresent);
  // An orderly end: the recovery file goes.
  void endOrderly();
  // Waits until the last change is on disk (tests).
  void flush();

 private:
  void offerRestore(const std::string& bytes, const catalogue::LocalTime& when);
  void scheduleWrite();

  MainWindow& window_;
  std::unique_ptr<platform::RecoveryStore> store_;
  Question ask_;
  bool keeping_ = false;
};

}  // namespace sorvan::gui
