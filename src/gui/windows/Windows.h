#pragma once
// The program's eight windows, created once at start in this order and reached through these
// globals: frmMain, frmAide, frmSchematic, Compilo, frmExecution, frmEditeur, frmHardware,
// frmVersionContacts. Whoever creates a window sets its global; all start null.

class TfrmMain;
class TfrmAide;
class TfrmSchematic;
class TCompilo;
class TfrmExecution;
class TfrmEditeur;
class TfrmHardware;
class TfrmVersionContacts;

extern TfrmMain* frmMain;
extern TfrmAide* frmAide;
extern TfrmSchematic* frmSchematic;
extern TCompilo* Compilo;
extern TfrmExecution* frmExecution;
extern TfrmEditeur* frmEditeur;
extern TfrmHardware* frmHardware;
extern TfrmVersionContacts* frmVersionContacts;
