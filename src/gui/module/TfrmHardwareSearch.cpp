// The module search ("Auto find") and the test of one port, both over QueryModule.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include "core/module/ModuleLink.h"
#include "gui/module/TfrmHardware.h"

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

void TfrmHardware::butFindClick() {
  // A query opens ports itself, so it must never run under an open link.
  if (searching_ || link_->linkOpen()) return;
  searchAbandoned_ = false;
  const BusyCursor busy;
  link_->listPresentPorts();
  const auto present = link_->portPresent();
  const SearchScope search(searching_, butFind);
  uncheckAllPorts();
  for (int port = 1; port <= kPortCount; ++port) {
    chkCOM[port]->setEnabled(false);
    lblCOM[port]->setText("-");
    lblCOM[port]->setToolTip({});
  }
  letEventsRun();
  QThread::msleep(100);
  for (int port = 1; port <= kPortCount && !searchAbandoned_; ++port) {
    if (!present[port]) continue;
    lblCOM[port]->setText("...");  // shows which port is being tried
    letEventsRun();
    const std::string result = link_->queryModule(port);
    setPortLabel(port, result);
    if (moduleAnswered(result)) chkCOM[port]->setEnabled(true);
    letEventsRun();
  }
}

void TfrmHardware::chkCOMxMouseDown(int port) {
  if (port < 1 || port > kPortCount || searching_ || link_->linkOpen()) return;
  const BusyCursor busy;
  lblCOM[port]->setText("...");
  letEventsRun();
  QThread::msleep(100);
  setPortLabel(port, link_->queryModule(port));
}
