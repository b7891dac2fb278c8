// Scripts from the main window: the check of Test and F9, Execute on the Send button, and the
// large editor opened from the script memo.

#include "core/catalogue/CatalogueRecord.h"
#include "core/script/ScriptCheck.h"
#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainWindow.h"
#include "gui/main/RemoteControl.h"
#include "gui/main/ScriptPanel.h"
#include "gui/script/ScriptEditorWindow.h"
#include "gui/script/ScriptRunWindow.h"

namespace sorvan::gui {

void MainWindow::showCheckStarted() {
  scriptPanel_->setTestEnabled(false);
}

void MainWindow::showCheckResult(int result) {
  setStatusText(2, toQt(std::string(script::checkStatusText(result))));
  repaintStatus();
  scriptPanel_->setTestEnabled(true);
}

// The check works on the script memo's text, whoever typed it (the editor copies its text
// there first), against the catalogue as it stands.
void MainWindow::checkScript() {
  ScriptRunWindow* runWindow = scriptRunWindow();
  if (runWindow == nullptr) return;
  showCheckStarted();
  const int result = runWindow->scriptRunner().check(scriptPanel_->scriptLines(),
                                                     catalogue_->records(), messages());
  showCheckResult(result);
}

void MainWindow::runScriptFromButton() {
  const int selected = catalogue_->selectedIndex();
  setSendCaption("Stop");
  catalogue_->setEditButtonsEnabled(false);
  updateUndoActions();
  runScript();
  remoteControl().channel().recordResult("Executed");
  setSendCaption("Execute");
  catalogue_->setEditButtonsEnabled(true);
  updateUndoActions();
  setStatusText(1, QString());
  repaintStatus();
  followSelectionAfterRun(selected);
}

void MainWindow::runScript() {
  if (ScriptRunWindow* runWindow = scriptRunWindow()) runWindow->runScript();
}

// Only a script being edited opens in the large editor.
void MainWindow::openScriptEditor() {
  ScriptEditorWindow* editor = scriptEditorWindow();
  if (!scriptPanel_->isEditing() || editor == nullptr) return;
  editor->show();
  editor->setScriptText(scriptPanel_->scriptText());
}

}  // namespace sorvan::gui
