#include "gui/main/TfrmMain.h"

#include <QCloseEvent>

#include "core/host/RunFlags.h"

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  setWindowTitle("Sorvan v1.5");
}

TfrmMain::~TfrmMain() = default;

sorvan::RunFlags& TfrmMain::runFlags() const {
  static sorvan::RunFlags flags;
  return flags;
}

void TfrmMain::StartUp() {}
void TfrmMain::mnuQuitterClick() { close(); }
void TfrmMain::mnuReduireClick() {}
void TfrmMain::mnuAgrandirClick() {}
void TfrmMain::mnuResterAuDessusClick() {}
void TfrmMain::mnuTracesClick() {}
void TfrmMain::acAideIndexExecute() {}
void TfrmMain::acAideContentExecute() {}
void TfrmMain::mnuSchematicClick() {}
void TfrmMain::mnuVersionClick() {}
void TfrmMain::AideListeClick() {}
void TfrmMain::AideTrameClick() {}
void TfrmMain::AideScriptClick() {}
void TfrmMain::AideParasitesClick() {}
void TfrmMain::tmrDllTimer() {}
void TfrmMain::tmrRemoteTimer() {}
void TfrmMain::closeEvent(QCloseEvent* event) { event->accept(); }
bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  return QMainWindow::eventFilter(watched, event);
}
bool TfrmMain::handlePictureClick(QObject*) { return false; }
void TfrmMain::setStatusText(int, const QString&) {}
QString TfrmMain::statusText(int) const { return {}; }
void TfrmMain::repaintStatus() {}
