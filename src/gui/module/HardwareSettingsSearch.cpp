// The module search ("Auto find") and the test of one port, both over QueryModule.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include "core/module/ModuleLink.h"
#include "gui/module/HardwareSettingsWindow.h"

namespace sorvan::gui {

namespace {

// A busy cursor for as long as a search or a port test runs.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

void letEventsRun() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Marks a search under way, and ends it however the search is left.
class SearchScope {
 public:
  SearchScope(bool& searching, QPushButton* find) : searching_(searching), find_(find) {
    searching_ = true;
    find_->setEnabled(false);
  }
  ~SearchScope() {
    find_->setEnabled(true);
    searching_ = false;
  }
  SearchScope(const SearchScope&) = delete;
  SearchScope& operator=(const SearchScope&) = delete;

 private:
  bool& searching_;
  QPushButton* find_;
};

bool moduleAnswered(const std::string& result) {
  return !result.empty() && result[0] >= '6';
}

}  // namespace

void HardwareSettingsWindow::findModules() {
  // A query opens ports itself, so it must never run under an open link.
  if (searching_ || link_->linkOpen()) return;
  searchAbandoned_ = false;
  const BusyCursor busy;
  link_->listPresentPorts();
  const auto present = link_->portPresent();
  const SearchScope search(searching_, autoFindButton_);
  uncheckAllPorts();
  for (int port = 1; port <= kPortCount; ++port) {
    portButtons_[port]->setEnabled(false);
    portAnswerLabels_[port]->setText("-");
    portAnswerLabels_[port]->setToolTip({});
  }
  letEventsRun();
  QThread::msleep(100);
  for (int port = 1; port <= kPortCount && !searchAbandoned_; ++port) {
    if (!present[port]) continue;
    portAnswerLabels_[port]->setText("...");  // shows which port is being tried
    letEventsRun();
    const std::string result = link_->queryModule(port);
    setPortLabel(port, result);
    if (moduleAnswered(result)) portButtons_[port]->setEnabled(true);
    letEventsRun();
  }
}

void HardwareSettingsWindow::testPort(int port) {
  if (port < 1 || port > kPortCount || searching_ || link_->linkOpen()) return;
  const BusyCursor busy;
  portAnswerLabels_[port]->setText("...");
  letEventsRun();
  QThread::msleep(100);
  setPortLabel(port, link_->queryModule(port));
}

}  // namespace sorvan::gui
