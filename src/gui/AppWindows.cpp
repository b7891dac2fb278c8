#include "gui/AppWindows.h"

#include <cstdio>

#include "gui/QtText.h"
#include "gui/about/AboutWindow.h"
#include "gui/about/SchematicWindow.h"
#include "gui/help/HelpWindow.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/module/HardwareSettingsWindow.h"
#include "gui/script/ScriptEditorWindow.h"
#include "gui/script/ScriptRunWindow.h"
#include "platform/TermiosSerialLine.h"

namespace sorvan::gui {

namespace {

struct Windows {
  MainWindow* main = nullptr;
  HelpWindow* help = nullptr;
  SchematicWindow* schematic = nullptr;
  ScriptRunWindow* scriptRun = nullptr;
  ScriptEditorWindow* scriptEditor = nullptr;
  HardwareSettingsWindow* hardwareSettings = nullptr;
  AboutWindow* about = nullptr;
};

Windows& windows() {
  static Windows all;
  return all;
}

// A USB adapter too slow for the module (its latency timer) is reported where a bench user
// looks: stderr and the status bar's outcome panel.
void reportLineNotices(HardwareSettingsWindow& hardware, MainWindow& main) {
  auto* serial = dynamic_cast<platform::TermiosSerialLine*>(&hardware.line());
  if (serial == nullptr) return;
  serial->setNoticeSink([&main](const std::string& text) {
    std::fprintf(stderr, "sorvan: %s\n", text.c_str());
    main.setStatusText(2, toQt(text));
  });
}

template <typename W>
void destroy(W*& window) {
  delete window;
  window = nullptr;
}

}  // namespace

void createWindows() {
  Windows& w = windows();
  w.main = new MainWindow;
  w.main->show();
  w.help = new HelpWindow;
  w.schematic = new SchematicWindow;
  w.scriptRun = new ScriptRunWindow;
  w.scriptEditor = new ScriptEditorWindow;
  w.scriptEditor->placeOver(w.main);
  w.hardwareSettings = new HardwareSettingsWindow;
  w.about = new AboutWindow;
  reportLineNotices(*w.hardwareSettings, *w.main);
  // Status panel 0 follows the port chosen in the hardware settings window.
  QObject::connect(w.hardwareSettings, &HardwareSettingsWindow::portChanged, w.main,
                   &MainWindow::repaintStatus);
  // The large editor edits the main window's script: its text goes back to the script memo,
  // and its checks are the main window's.
  QObject::connect(w.scriptEditor, &ScriptEditorWindow::textCopied, &w.main->scriptPanel(),
                   &ScriptPanel::setScriptText);
  QObject::connect(w.scriptEditor, &ScriptEditorWindow::checkRequested, w.main,
                   &MainWindow::checkScript);
  QObject::connect(w.scriptEditor, &ScriptEditorWindow::textRefused, w.main, &MainWindow::showNote);
}

void destroyWindows() {
  Windows& w = windows();
  destroy(w.about);
  destroy(w.hardwareSettings);
  destroy(w.scriptEditor);
  destroy(w.scriptRun);
  destroy(w.schematic);
  destroy(w.help);
  destroy(w.main);
}

MainWindow* mainWindow() {
  return windows().main;
}
HelpWindow* helpWindow() {
  return windows().help;
}
SchematicWindow* schematicWindow() {
  return windows().schematic;
}
ScriptRunWindow* scriptRunWindow() {
  return windows().scriptRun;
}
ScriptEditorWindow* scriptEditorWindow() {
  return windows().scriptEditor;
}
HardwareSettingsWindow* hardwareSettingsWindow() {
  return windows().hardwareSettings;
}
AboutWindow* aboutWindow() {
  return windows().about;
}

}  // namespace sorvan::gui
