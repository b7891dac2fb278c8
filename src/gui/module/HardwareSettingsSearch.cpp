// The module search ("Auto find") and the test of one port, both over QueryModule. The
// link's waits let events run (see waitForLink), so the window paints each port's progress
// and a search can be stopped.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <chrono>

#include "core/module/ModuleLink.h"
#include "gui/host/GuiHost.h"
#include "gui/module/HardwareSettingsWindow.h"

namespace sorvan::gui {

namespace {

const QString kStop = QStringLiteral("Stop");
const QString kAsking = QStringLiteral("Asking...");
constexpr auto kSettle = std::chrono::milliseconds(100);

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

// Marks a search or a port test under way, and ends it however it is left. During a search
// the Auto find button reads "Stop".
class QueryScope {
 public:
  QueryScope(bool& flag, QPushButton* find, const QString& caption)
      : flag_(flag), find_(find), caption_(find->text()) {
    flag_ = true;
    find_->setText(caption);
  }
  ~QueryScope() {
    find_->setText(caption_);
    flag_ = false;
  }
  QueryScope(const QueryScope&) = delete;
  QueryScope& operator=(const QueryScope&) = delete;

 private:
  bool& flag_;
  QPushButton* find_;
  QString caption_;
};

bool moduleAnswered(const std::string& result) {
  return !result.empty() && result[0] >= '6';
}

}  // namespace

void HardwareSettingsWindow::findModules() {
  if (searching_) {
    searchAbandoned_ = true;  // the button reads "Stop"
    return;
  }
  // A query opens ports itself, so it must never run under an open link.
  if (testing_ || link_->linkOpen()) return;
  searchAbandoned_ = false;
  const BusyCursor busy;
  link_->listPresentPorts();
  const QueryScope search(searching_, autoFindButton_, kStop);
  uncheckAllPorts();
  for (int port = 1; port <= kPortCount; ++port) {
    portButtons_[port]->setEnabled(false);
    portAnswerLabels_[port]->setText("-");
    portAnswerLabels_[port]->setToolTip({});
  }
  letEventsRun();
  waitForLink(std::chrono::microseconds(kSettle).count());
  searchPorts(link_->portPresent());
}

void HardwareSettingsWindow::searchPorts(const std::array<bool, 13>& present) {
  for (int port = 1; port <= kPortCount && !searchAbandoned_; ++port) {
    if (!present[port]) continue;
    portAnswerLabels_[port]->setText(kAsking);  // the port being asked
    letEventsRun();
    const std::string result = link_->queryModule(port);
    setPortLabel(port, result);
    if (moduleAnswered(result)) portButtons_[port]->setEnabled(true);
    letEventsRun();
  }
}

void HardwareSettingsWindow::testPort(int port) {
  if (port < 1 || port > kPortCount || searching_ || testing_ || link_->linkOpen()) return;
  searchAbandoned_ = false;
  const BusyCursor busy;
  const QueryScope test(testing_, autoFindButton_, autoFindButton_->text());
  portAnswerLabels_[port]->setText("...");
  letEventsRun();
  waitForLink(std::chrono::microseconds(kSettle).count());
  // A test stopped meanwhile ends at the query's first wait, as "Stopped".
  setPortLabel(port, link_->queryModule(port));
}

}  // namespace sorvan::gui
