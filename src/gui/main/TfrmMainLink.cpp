#include "gui/main/TfrmMain.h"

void TfrmMain::Connect() {}
void TfrmMain::Disconnect() {}
int TfrmMain::SendFrameRecord(const std::string&) { return 1; }
void TfrmMain::mnuConDecClick() {}
void TfrmMain::mnuHardwareClick() {}
