// Undo and redo of catalogue changes: each change keeps the records and the selection as they
// stood before it, so a Delete or a Load is never final. Only in browse mode, as the entry
// buttons are: an entry being edited is never swapped under its panel.

#include "core/catalogue/CatalogueHistory.h"
#include "gui/QtText.h"
#include "gui/main/CataloguePanel.h"
#include "gui/main/MainMenu.h"
#include "gui/main/MainWindow.h"

namespace sorvan::gui {

void MainWindow::rememberCatalogue(const std::string& change, bool choosesPort) {
  catalogue::CatalogueState before = catalogueState();
  if (!choosesPort) before.port.reset();
  history_->record(change, std::move(before));
  updateUndoActions();
}

catalogue::CatalogueState MainWindow::catalogueState() const {
  return catalogue::CatalogueState{catalogue_->records(), catalogue_->selectedIndex(),
                                   chosenPort()};
}

void MainWindow::undoCatalogueChange() {
  if (!catalogue_->canEdit()) return;
  if (auto state = history_->undo(catalogueState())) restoreCatalogue(*state);
  updateUndoActions();
}

void MainWindow::redoCatalogueChange() {
  if (!catalogue_->canEdit()) return;
  if (auto state = history_->redo(catalogueState())) restoreCatalogue(*state);
  updateUndoActions();
}

// The entry selected then is shown again, as a click on it would.
void MainWindow::restoreCatalogue(const catalogue::CatalogueState& state) {
  if (state.port) {
    setChosenPort(*state.port);
    repaintStatus();
  }
  catalogue_->setRecords(state.records);
  if (state.selected < 0 || state.selected >= catalogue_->recordCount()) {
    enterBrowseWithoutSelection();
    return;
  }
  catalogue_->selectIndex(state.selected);
  showSelectedEntry();
}

void MainWindow::updateUndoActions() {
  const bool open = catalogue_->canEdit();
  menu_->setUndoState(open && history_->canUndo(), toQt(history_->undoName()));
  menu_->setRedoState(open && history_->canRedo(), toQt(history_->redoName()));
}

}  // namespace sorvan::gui
