/*
 * Keeps the recovery file in step with the working catalogue and chosen port, and offers at start
 * to restore a file left behind. startKeeping looks for a left file, then connects the catalogue's
 * record changes and the hardware window's port changes to scheduleWrite. offerRestore then does
 * one of three things: it discards a file that matches the loaded state, keeps aside a file that
 * is unreadable or declined, or applies an accepted file. The keeping_ flag gates every write, and
 * endOrderly clears it before discarding. The question defaults to a message box; setQuestion can
 * replace it.
 */
#include "gui/main/RecoveryKeeper.h"

#include <QMessageBox>
#include <exception>

#include "core/catalogue/ConfigFile.h"
#include "gui/AppWindows.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "platform/RecoveryStore.h"

namespace sorvan::gui {

namespace {

// Gives 0 when the hardware settings window does not exist.
int chosenPort() {
  const HardwareSettingsWindow* hardware = hardwareSettingsWindow();
  return hardware != nullptr ? hardware->selectedPort() : 0;
}

// Any answer but Yes counts as a refusal.
bool askUser(const std::string& text) {
  return QMessageBox::question(nullptr, "Sorvan", toQt(text)) == QMessageBox::Yes;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(MainWindow& window, const std::string& folder, QObject* parent)
    : QObject(parent),
      window_(window),
      store_(std::make_unique<platform::RecoveryStore>(folder)),
      ask_(askUser) {}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::startKeeping(bool userPresent) {
  const auto left = store_->find();
  // Without a user, a file left behind waits for the next start that has one, untouched.
  if (left && !userPresent) return;
  // This is set before offerRestore so that the scheduleWrite it ends with actually writes.
  keeping_ = true;
  connect(&window_.catalogue(), &CataloguePanel::recordsChanged, this,
          &RecoveryKeeper::scheduleWrite);
  if (HardwareSettingsWindow* hardware = hardwareSettingsWindow()) {
    connect(hardware, &HardwareSettingsWindow::portChanged, this, &RecoveryKeeper::scheduleWrite);
  }
  if (left) offerRestore(left->bytes, left->modified);
}

void RecoveryKeeper::offerRestore(const std::string& bytes, const catalogue::LocalTime& when) {
  catalogue::LoadedConfig left;
  try {
    left = catalogue::parseConfigFile(bytes, catalogue::kRecoveryFileName);
  } catch (const std::exception&) {
    store_->keepAside(when);  // unreadable: nothing to offer, but nothing thrown away either
    return;
  }
  // A file without a port takes the current choice, so only the records can differ; for example,
  // with COM3 chosen and no port in the file, port is 3.
  const int port = left.port.value_or(chosenPort());
  if (left.records == window_.catalogue().records() && port == chosenPort()) {
    store_->discard();  // the last close saved the same state: nothing was lost
    return;
  }
  if (!ask_(catalogue::recoveryQuestion(when))) {
    store_->keepAside(when);
    return;
  }
  // Without a hardware settings window the restored port is not applied, but the records still
  // are.
  if (HardwareSettingsWindow* hardware = hardwareSettingsWindow()) hardware->selectPort(port);
  window_.catalogue().setRecords(left.records);
  window_.repaintStatus();
  window_.enterBrowseWithoutSelection();
  // The accepted state is written out at once rather than waiting for the next change.
  scheduleWrite();
}

void RecoveryKeeper::scheduleWrite() {
  // Nothing is written before startKeeping has run or after endOrderly.
  if (keeping_) store_->schedule(chosenPort(), window_.catalogue().records());
}

void RecoveryKeeper::endOrderly() {
  if (!keeping_) return;  // a file kept for a later start stays
  keeping_ = false;
  store_->discard();
}

void RecoveryKeeper::flush() {
  store_->flush();
}

}  // namespace sorvan::gui
