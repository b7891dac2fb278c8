// Send, Execute and Stop, the connection menu and the program's one module session.

#include <optional>

#include "core/catalogue/CatalogueRecord.h"
#include "core/host/RunFlags.h"
#include "core/module/FrameCommand.h"
#include "core/module/ModuleLink.h"
#include "core/module/ModuleSession.h"
#include "gui/AppWindows.h"
#include "gui/host/GuiHost.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainMenu.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RemoteControl.h"
#include "gui/module/HardwareSettingsWindow.h"

namespace sorvan::gui {

namespace {

const QString kSend = QStringLiteral("Send");
const QString kStop = QStringLiteral("Stop");

}  // namespace

QString MainWindow::sendCaption() const {
  return catalogue_->sendCaption();
}

void MainWindow::setSendCaption(const QString& caption) {
  catalogue_->setSendCaption(caption);
  menu_->setSendCaption(caption);
}

void MainWindow::sendUnlessStopping() {
  if (sendCaption() != kStop) sendOrStop();
}

void MainWindow::sendOrStop() {
  if (sendCaption() == kStop) {
    runFlags().stopRequested = true;
    return;
  }
  const std::optional<catalogue::EntryKind> kind = selectedKind();
  if (!kind) return;
  if (*kind == catalogue::EntryKind::Script) {
    runScriptFromButton();
    return;
  }
  // The transmission works on this record, whatever happens to the list meanwhile.
  const int selected = catalogue_->selectedIndex();
  const std::string record = catalogue_->recordAt(selected);
  setSendCaption(kStop);
  sendFrameRecord(record);
  remoteControl().channel().recordResult("Sent");
  setSendCaption(kSend);
  followSelectionAfterRun(selected);
}

// The time limit comes from the record itself: a script sends frames the panel does not show.
int MainWindow::sendFrameRecord(const std::string& record) {
  // An outcome left from an earlier transmission must not stand beside this one's refusal.
  setStatusText(2, QString());
  repaintStatus();
  if (hardwareSettingsWindow() == nullptr) return 1;
  return session().sendFrame(module::outgoingFrameOf(record));
}

// ---- The link ----

int MainWindow::chosenPort() const {
  const HardwareSettingsWindow* hardware = hardwareSettingsWindow();
  return hardware != nullptr ? hardware->selectedPort() : 0;
}

void MainWindow::setChosenPort(int port) {
  HardwareSettingsWindow* hardware = hardwareSettingsWindow();
  if (hardware == nullptr) return;
  if (port == 0) {
    hardware->clearPortChoice();
  } else {
    hardware->selectPort(port);
  }
}

// While a link is open its port is the one in use, whatever has been chosen since (a loaded
// configuration, the remote "Com"); the chosen port takes over when the link closes.
int MainWindow::shownPort() const {
  HardwareSettingsWindow* hardware = hardwareSettingsWindow();
  if (hardware != nullptr && hardware->link().linkOpen()) return hardware->link().linkPort();
  return chosenPort();
}

bool MainWindow::linkIsOpen() const {
  HardwareSettingsWindow* hardware = hardwareSettingsWindow();
  return hardware != nullptr && hardware->link().linkOpen();
}

// Made on first use: the link lives in the hardware settings window, created after this one.
module::ModuleSession& MainWindow::session() {
  if (!session_) {
    session_ = std::make_unique<module::ModuleSession>(hardwareSettingsWindow()->link(), *host_,
                                                       runFlags(), [this] { return chosenPort(); });
    session_->setLinkListener([this](bool open) { menu_->showLinkOpen(open); });
  }
  return *session_;
}

void MainWindow::connectModule() {
  if (hardwareSettingsWindow() != nullptr) session().connect();
}

void MainWindow::disconnectModule() {
  if (hardwareSettingsWindow() != nullptr) session().disconnect();
}

void MainWindow::toggleConnection() {
  if (runFlags().sending || runFlags().connecting) return;
  if (linkIsOpen()) {
    disconnectModule();
  } else {
    connectModule();
  }
}

void MainWindow::showHardwareSettings() {
  if (hardwareSettingsWindow() == nullptr) return;
  hardwareSettingsWindow()->exec();
  repaintStatus();
}

}  // namespace sorvan::gui
