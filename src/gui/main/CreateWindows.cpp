/*
 * Creates the program's windows one at a time, setting each global as soon as its window exists,
 * shows only the main window, and links the hardware window's port change to the main window's
 * status repaint. destroyWindows deletes them in the reverse of that order and nulls each global.
 */
#include "gui/main/CreateWindows.h"

#include "gui/main/TfrmMain.h"
#include "gui/module/TfrmHardware.h"
#include "gui/windows/TCompilo.h"
#include "gui/windows/TfrmAide.h"
#include "gui/windows/TfrmEditeur.h"
#include "gui/windows/TfrmExecution.h"
#include "gui/windows/TfrmSchematic.h"
#include "gui/windows/TfrmVersionContacts.h"
#include "gui/windows/Windows.h"

namespace sorvan::gui {

void createWindows() {
  frmMain = new TfrmMain;
  frmMain->show();
  frmAide = new TfrmAide;
  frmSchematic = new TfrmSchematic;
  Compilo = new TCompilo;
  frmExecution = new TfrmExecution;
  frmEditeur = new TfrmEditeur;
  frmHardware = new TfrmHardware;
  frmVersionContacts = new TfrmVersionContacts;
  // Status panel 0 follows the port chosen in the hardware settings window.
  QObject::connect(frmHardware, &TfrmHardware::portChanged, frmMain, &TfrmMain::repaintStatus);
}

namespace {

// Takes the global by reference so the global itself is cleared; a second destroyWindows() then
// deletes null pointers, which does nothing.
template <typename W>
void destroy(W*& window) {
  delete window;
  window = nullptr;
}

}  // namespace

void destroyWindows() {
  destroy(frmVersionContacts);
  destroy(frmHardware);
  destroy(frmEditeur);
  destroy(frmExecution);
  destroy(Compilo);
  destroy(frmSchematic);
  destroy(frmAide);
  destroy(frmMain);
}

}  // namespace sorvan::gui
