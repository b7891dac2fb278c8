/*
 * Each window global stays null until the code that creates that window assigns it.
 */
#include "gui/windows/Windows.h"

TfrmMain* frmMain = nullptr;
TfrmAide* frmAide = nullptr;
TfrmSchematic* frmSchematic = nullptr;
TCompilo* Compilo = nullptr;
TfrmExecution* frmExecution = nullptr;
TfrmEditeur* frmEditeur = nullptr;
TfrmHardware* frmHardware = nullptr;
TfrmVersionContacts* frmVersionContacts = nullptr;
