#include "gui/main/TfrmMain.h"

void TfrmMain::FillParameterLists() {}
void TfrmMain::cboBitChange() {}
void TfrmMain::chkBounceClick() {}
void TfrmMain::chkJitterClick() {}
void TfrmMain::chkGlitchClick() {}
bool TfrmMain::EncodeFrame() { return false; }
void TfrmMain::ShowFrameEntry() {}
std::string TfrmMain::BuildFrameRecord() { return {}; }
