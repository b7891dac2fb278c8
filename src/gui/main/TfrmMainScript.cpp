#include "gui/main/TfrmMain.h"

void TfrmMain::ShowScriptEntry() {}
std::string TfrmMain::BuildScriptRecord() { return {}; }
void TfrmMain::EnterScriptEdit() {}
void TfrmMain::LeaveScriptEdit() {}
void TfrmMain::butEnregistrerScriptClick() {}
void TfrmMain::butAnnulerScriptClick() {}
void TfrmMain::butTestSyntaxeClick() {}
void TfrmMain::txtScriptDblClick() {}
bool TfrmMain::txtScriptKeyDown(int) { return false; }
void TfrmMain::cboListeTramesClick(int) {}
