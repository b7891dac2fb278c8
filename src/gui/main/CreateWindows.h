#pragma once
// The program's eight windows, created once in a fixed order: the main window first (it is
// the application's main window), then frmAide, frmSchematic, Compilo, frmExecution,
// frmEditeur, frmHardware, frmVersionContacts. Each global of Windows.h is set as its window
// is made; the main window is shown.

namespace sorvan::gui {

void createWindows();
// Deletes the eight windows and clears their globals (tests; the program never frees them).
void destroyWindows();

}  // namespace sorvan::gui
