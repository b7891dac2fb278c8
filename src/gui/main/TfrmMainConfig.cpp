#include "gui/main/TfrmMain.h"

int TfrmMain::LoadConfigFile(const std::string&) { return 1; }
void TfrmMain::SaveConfigFile(const std::string&) {}
void TfrmMain::SaveLastConfiguration() {}
void TfrmMain::LoadConfigurationClick() {}
void TfrmMain::mnuSaveConfigurationClick() {}
