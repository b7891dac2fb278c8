// The connection menu and the frame transmission, over the program's one module session.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "core/module/ModuleLink.h"
#include "core/module/ModuleSession.h"
#include "gui/host/GuiHost.h"
#include "gui/main/TfrmMain.h"
#include "gui/module/TfrmHardware.h"
#include "gui/windows/Windows.h"

int TfrmMain::chosenPort() const {
  // With no hardware window the port is 0.
  return frmHardware != nullptr ? frmHardware->SelectedPort() : 0;
}

bool TfrmMain::linkIsOpen() const {
  return frmHardware != nullptr && frmHardware->link().linkOpen();
}

// Made on first use: the link lives in the hardware settings window, created after this one.
sorvan::module::ModuleSession& TfrmMain::session() {
  // frmHardware must already exist: Connect, Disconnect and SendFrameRecord check it before
  // calling. The port lambda is read at each use, so a later port choice takes effect.
  if (!session_) {
    session_ = std::make_unique<sorvan::module::ModuleSession>(
        frmHardware->link(), *host_, runFlags(), [this] { return chosenPort(); });
    // Keeps the Connection menu text and the Hardware item in step with the link.
    session_->setLinkListener([this](bool open) { linkChanged(open); });
  }
  return *session_;
}

void TfrmMain::linkChanged(bool open) {
  mnuConDec->setText(open ? "Deconnection" : "Connection");
  mnuHardware->setEnabled(!open);
}

void TfrmMain::Connect() {
  if (frmHardware == nullptr) return;
  session().connect();
}

void TfrmMain::Disconnect() {
  if (frmHardware == nullptr) return;
  session().disconnect();
}

int TfrmMain::SendFrameRecord(const std::string& record) {
  // Returns 1 when there is no hardware window.
  if (frmHardware == nullptr) return 1;
  const int bitStringLength = static_cast<int>(txtCodage->text().size());
  // With no settle selection the index is -1; the max clamps it to 0.
  const int settleIndex = std::max(0, cboSettle->currentIndex());
  return session().sendframerecord(record, bitStringLength, settleIndex);
}

void TfrmMain::mnuConDecClick() {
  // Ignored while a send is running.
  if (runFlags().sending) return;
  if (linkIsOpen()) {
    Disconnect();
  } else {
    Connect();
  }
}

void TfrmMain::mnuHardwareClick() {
  if (frmHardware == nullptr) return;
  frmHardware->exec();
  // exec blocks until the dialog closes, so the status is repainted with the settings as they were
  // left.
  repaintStatus();
}
