#include "gui/main/TfrmMain.h"

void TfrmMain::buildMenus() {}
void TfrmMain::buildCatalogueGroup(QWidget*) {}
void TfrmMain::buildFramePanel(QWidget*) {}
void TfrmMain::buildScriptPanel(QWidget*) {}
void TfrmMain::buildStatusBar() {}
void TfrmMain::connectHandlers() {}
