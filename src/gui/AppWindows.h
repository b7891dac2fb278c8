#pragma once
// The program's windows, made once by createWindows() in a fixed order and kept until the
// process ends: the main window first (it is the application's main window and is shown),
// then help, schematic, script run, script editor, hardware settings and about. Each
// accessor returns null before createWindows() and after destroyWindows().

namespace sorvan::gui {

class MainWindow;
class HelpWindow;
class SchematicWindow;
class ScriptRunWindow;
class ScriptEditorWindow;
class HardwareSettingsWindow;
class AboutWindow;

void createWindows();
// Deletes the windows and clears the accessors (tests; the program never frees them).
void destroyWindows();

MainWindow* mainWindow();
HelpWindow* helpWindow();
SchematicWindow* schematicWindow();
ScriptRunWindow* scriptRunWindow();
ScriptEditorWindow* scriptEditorWindow();
HardwareSettingsWindow* hardwareSettingsWindow();
AboutWindow* aboutWindow();

}  // namespace sorvan::gui
