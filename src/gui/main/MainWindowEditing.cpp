// The catalogue's editing workflow: what selecting an entry shows, the browse and edit modes
// (their table is core's EditModes), New, Modify, Copy, Save, Cancel and Delete, and the
// script panel's insertion lists.

#include <QStringList>
#include <optional>

#include "core/catalogue/CatalogueRecord.h"
#include "core/catalogue/FrameRecord.h"
#include "core/host/RunFlags.h"
#include "gui/AppWindows.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/FramePanel.h"
#include "gui/main/MainMenu.h"
#include "gui/main/MainWindow.h"
#include "gui/main/ScriptPanel.h"
#include "gui/script/ScriptEditorWindow.h"

namespace sorvan::gui {

namespace {

using catalogue::ControlGroup;
using catalogue::EditMode;
using catalogue::EntryKind;

// One Send statement per frame of the catalogue, in catalogue order.
QStringList sendStatements(const CataloguePanel& catalogue) {
  QStringList statements;
  for (int i = 0; i < catalogue.recordCount(); ++i) {
    const std::string record = catalogue.recordAt(i);
    if (record.empty() || record.front() != 'T') continue;
    statements.append(toQt("Send(\"" + catalogue::entryName(record) + "\")"));
  }
  return statements;
}

// The question names the entry, so the user knows which one goes.
std::string deleteQuestion(const std::string& record) {
  std::string name = catalogue::entryName(record);
  if (name.empty()) name = catalogue::drawnName(record);
  const char* kind = catalogue::isFrameRecord(record) ? "frame" : "script";
  return std::string("Are you sure to delete the ") + kind + " \"" + name + "\" ?";
}

void hideEditor() {
  if (scriptEditorWindow() != nullptr) scriptEditorWindow()->hide();
}

}  // namespace

// The kind of the selected entry; an empty record has none and is reported.
std::optional<EntryKind> MainWindow::selectedKind() const {
  const int index = catalogue_->selectedIndex();
  if (index < 0) return std::nullopt;
  try {
    return catalogue::recordKind(catalogue_->recordAt(index));
  } catch (const catalogue::RecordError& error) {
    messages().showMessage(error.what());
    return std::nullopt;
  }
}

// ---- Modes ----

void MainWindow::applyEditMode(EditMode mode) {
  editMode_ = mode;
  for (ControlGroup group : catalogue::kControlGroups) {
    const catalogue::ControlState state = catalogue::controlState(mode, group);
    switch (group) {
      case ControlGroup::EntryControls: {
        const bool open = state.access == catalogue::Access::Open;
        catalogue_->setEntryControlsEnabled(open);
        menu_->setSendEnabled(open);
        break;
      }
      case ControlGroup::ScriptFields:
      case ControlGroup::ScriptControls:
        scriptPanel_->applyControlState(group, state);
        break;
      default:
        framePanel_->applyControlState(group, state);
        break;
    }
  }
  if (mode == EditMode::ScriptEdit) fillSendStatements();
  updateUndoActions();
}

void MainWindow::enterBrowseWithoutSelection() {
  applyEditMode(EditMode::Browse);
  framePanel_->hide();
  scriptPanel_->hide();
  hideEditor();
  catalogue_->selectIndex(-1);
  catalogue_->setSelectionButtonsEnabled(false);
  menu_->setSendEnabled(false);
}

void MainWindow::fillSendStatements() {
  if (catalogue_->recordCount() == 0) return;
  const QStringList statements = sendStatements(*catalogue_);
  scriptPanel_->setSendStatements(statements);
  if (scriptEditorWindow() != nullptr) scriptEditorWindow()->setSendStatements(statements);
}

// ---- Showing the selected entry ----

void MainWindow::showFrameEntry() {
  showFrameRecord();
}

bool MainWindow::showFrameRecord() {
  scriptPanel_->hide();
  framePanel_->show();
  const int index = catalogue_->selectedIndex();
  if (index < 0) return false;
  return framePanel_->showFrame(catalogue::readFrameRecord(catalogue_->recordAt(index)));
}

void MainWindow::showScriptEntry() {
  scriptPanel_->show();
  framePanel_->hide();
  const int index = catalogue_->selectedIndex();
  if (index >= 0) scriptPanel_->showScript(catalogue_->recordAt(index));
}

void MainWindow::showSelectedEntry() {
  if (sendCaption() == "Stop") return;
  if (catalogue_->selectedIndex() < 0) return;
  const bool running = runFlags().running;
  if (!running) {
    catalogue_->setSelectionButtonsEnabled(true);
    menu_->setSendEnabled(true);
  }
  const std::optional<EntryKind> kind = selectedKind();
  if (!kind) {
    // The results shown belong to the entry shown before.
    framePanel_->clearResults();
    return;
  }
  QString caption;
  if (*kind == EntryKind::Frame) {
    if (!showFrameRecord()) return;
    framePanel_->encodeFrame();
    caption = "Send";
  } else {
    showScriptEntry();
    caption = "Execute";
  }
  if (!running) setSendCaption(caption);
}

void MainWindow::followSelectionAfterRun(int selectedAtStart) {
  const int selected = catalogue_->selectedIndex();
  if (editMode_ == EditMode::Browse) {
    if (selected != selectedAtStart) showSelectedEntry();
    return;
  }
  // An edit begun meanwhile keeps its panel; the caption names what the button will run.
  if (selected < 0 || catalogue_->recordAt(selected).empty()) return;
  const bool frame = catalogue::recordKind(catalogue_->recordAt(selected)) == EntryKind::Frame;
  setSendCaption(frame ? "Send" : "Execute");
}

// ---- Entry operations ----

void MainWindow::appendAndSelect(const std::string& record) {
  catalogue_->appendRecord(record);
  catalogue_->selectIndex(catalogue_->recordCount() - 1);
}

void MainWindow::newFrame() {
  rememberCatalogue("New frame");
  appendAndSelect(std::string(catalogue::kNewFrameRecord));
  applyEditMode(EditMode::FrameEdit);
  showFrameEntry();
  framePanel_->focusName();
}

void MainWindow::newScript() {
  rememberCatalogue("New script");
  appendAndSelect(std::string(catalogue::kNewScriptRecord));
  applyEditMode(EditMode::ScriptEdit);
  showScriptEntry();
  scriptPanel_->focusName();
}

void MainWindow::modifyEntry() {
  const std::optional<EntryKind> kind = selectedKind();
  if (!kind) return;
  if (*kind == EntryKind::Frame) {
    // A record that cannot be read whole is not opened for editing.
    if (showFrameRecord()) applyEditMode(EditMode::FrameEdit);
  } else {
    showScriptEntry();
    applyEditMode(EditMode::ScriptEdit);
  }
}

void MainWindow::copyEntry() {
  const std::optional<EntryKind> kind = selectedKind();
  if (!kind) return;
  rememberCatalogue("Copy");
  appendAndSelect(catalogue::copyRecord(catalogue_->recordAt(catalogue_->selectedIndex())));
  // The copy opens to be renamed at once.
  if (*kind == EntryKind::Frame) {
    applyEditMode(EditMode::FrameEdit);
    showFrameEntry();
    framePanel_->focusName();
  } else {
    applyEditMode(EditMode::ScriptEdit);
    showScriptEntry();
    scriptPanel_->focusName();
  }
}

void MainWindow::saveFrame() {
  const int index = catalogue_->selectedIndex();
  if (index < 0) return;
  const std::string record =
      framePanel_->encodeFrame() ? framePanel_->buildFrameRecord() : std::string{};
  if (record.empty()) {
    framePanel_->previewResults();  // the refusal stays in sight while the frame is mended
    return;
  }
  rememberCatalogue("Save");
  catalogue_->setRecordAt(index, record);
  // What was stored, read back: a modulation or settle time left unchosen reads as the ASK
  // and 0.0 ms the record holds.
  showFrameRecord();
  applyEditMode(EditMode::Browse);
  catalogue_->focusList();
}

void MainWindow::cancelFrame() {
  // The results follow the stored record, not the edit given up.
  if (showFrameRecord()) framePanel_->previewResults();
  // Even a stored record that cannot be shown whole must not keep the window in edit mode.
  applyEditMode(EditMode::Browse);
  catalogue_->focusList();
}

void MainWindow::deleteEntry() {
  const int index = catalogue_->selectedIndex();
  if (index < 0) return;
  if (!messages().confirm(deleteQuestion(catalogue_->recordAt(index)), "Warning")) return;
  rememberCatalogue("Delete");
  catalogue_->removeRecordAt(index);
  catalogue_->selectIndex(-1);
  framePanel_->hide();
  scriptPanel_->hide();
  catalogue_->setSelectionButtonsEnabled(false);
  menu_->setSendEnabled(false);
}

// ---- Scripts ----

void MainWindow::saveScript() {
  // The last keys typed in the large editor belong to the script being saved.
  ScriptEditorWindow* editor = scriptEditorWindow();
  if (editor != nullptr && editor->isVisible()) scriptPanel_->setScriptText(editor->scriptText());
  const int index = catalogue_->selectedIndex();
  if (index >= 0) {
    rememberCatalogue("Save");
    catalogue_->setRecordAt(index, scriptPanel_->buildScriptRecord());
  }
  applyEditMode(EditMode::Browse);
  hideEditor();
  catalogue_->focusList();
}

void MainWindow::cancelScript() {
  hideEditor();
  showScriptEntry();
  applyEditMode(EditMode::Browse);
  catalogue_->focusList();
}

}  // namespace sorvan::gui
