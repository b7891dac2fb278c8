#include "gui/main/TfrmMain.h"

int TfrmMain::recordCount() const { return 0; }
std::string TfrmMain::recordAt(int) const { return {}; }
void TfrmMain::setRecordAt(int, const std::string&) {}
void TfrmMain::appendRecord(const std::string&) {}
std::vector<std::string> TfrmMain::catalogueRecords() const { return {}; }
void TfrmMain::setCatalogue(const std::vector<std::string>&) {}
int TfrmMain::selectedIndex() const { return -1; }
void TfrmMain::selectIndex(int) {}
QString TfrmMain::sendCaption() const { return {}; }
void TfrmMain::setSendCaption(const QString&) {}
void TfrmMain::EnterFrameEdit() {}
void TfrmMain::LeaveFrameEdit() {}
void TfrmMain::EnterBrowseWithoutSelection() {}
void TfrmMain::lstTramesClick() {}
void TfrmMain::lstTramesDblClick() {}
bool TfrmMain::lstTramesKeyDown(int, Qt::KeyboardModifiers) { return false; }
void TfrmMain::butNouvelleTrameClick() {}
void TfrmMain::butNouveauScriptClick() {}
void TfrmMain::butModifierClick() {}
void TfrmMain::butCopierClick() {}
void TfrmMain::butSupprimerClick() {}
void TfrmMain::imgUpClick() {}
void TfrmMain::imgDownClick() {}
void TfrmMain::butEnvoyerClick() {}
void TfrmMain::butEnregistrerTrameClick() {}
void TfrmMain::butAnnulerTrameClick() {}
