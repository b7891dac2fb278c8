// The catalogue list and its editing workflow: the records the list holds, selection, the
// browse and edit modes, New, Modify, Copy, Save, Cancel, Delete, moves, and the Send button.

#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <optional>

#include "core/catalogue/CatalogueRecord.h"
#include "core/host/RunFlags.h"
#include "gui/MessageBoxSink.h"
#include "gui/QtText.h"
#include "gui/main/CatalogueItemDelegate.h"
#include "gui/main/TfrmMain.h"
#include "gui/windows/TfrmEditeur.h"
#include "gui/windows/Windows.h"

namespace {

using sorvan::catalogue::EntryKind;
using sorvan::gui::CatalogueItemDelegate;
using sorvan::gui::kRecordRole;

const QString kSend = QStringLiteral("Send");
const QString kExecute = QStringLiteral("Execute");
const QString kStop = QStringLiteral("Stop");

// Each item keeps its record as raw Windows-1252 bytes; the delegate draws it.
void storeRecord(QListWidgetItem* item, const std::string& record) {
  item->setData(kRecordRole, QByteArray(record.data(), static_cast<qsizetype>(record.size())));
  item->setText(sorvan::gui::toQt(sorvan::catalogue::drawnName(record)));
}

// The list draws its entries itself, whoever built it.
void ensureDrawnEntries(TfrmMain& window) {
  QListWidget* list = window.lstTrames;
  if (qobject_cast<CatalogueItemDelegate*>(list->itemDelegate()) != nullptr) return;
  list->setItemDelegate(new CatalogueItemDelegate(window.imgT, window.imgS, list));
  list->setUniformItemSizes(true);
}

// The kind of the selected entry; an empty record has none and is reported.
std::optional<EntryKind> selectedKind(const TfrmMain& window) {
  const int index = window.selectedIndex();
  if (index < 0) return std::nullopt;
  try {
    return sorvan::catalogue::recordKind(window.recordAt(index));
  } catch (const sorvan::catalogue::RecordError& error) {
    sorvan::gui::messages().showMessage(error.what());
    return std::nullopt;
  }
}

void appendAndSelect(TfrmMain& window, const std::string& record) {
  window.appendRecord(record);
  window.selectIndex(window.recordCount() - 1);
}

// Exchanges the selected entry with its neighbour at `offset` and keeps it selected.
void moveSelected(TfrmMain& window, int offset) {
  const int index = window.selectedIndex();
  const int other = index + offset;
  if (index < 0 || other < 0 || other >= window.recordCount()) return;
  const std::string moved = window.recordAt(index);
  window.setRecordAt(index, window.recordAt(other));
  window.setRecordAt(other, moved);
  window.selectIndex(other);
}

// What frame edit opens and browse closes, besides the parasite lists: the name and content,
// the bit-duration and settle lists, the modulation and parasite boxes, Save and Cancel.
void setFrameFieldsEditable(TfrmMain& window, bool editable) {
  for (QLineEdit* edit : {window.txtNom, window.txtContenu}) {
    edit->setReadOnly(!editable);
    sorvan::gui::paintField(edit, editable);
  }
  for (QComboBox* list : {window.cboBit, window.cboSettle}) {
    list->setEnabled(editable);
    sorvan::gui::paintField(list, editable);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           window.chkASK, window.chkFSK, window.chkBounce, window.chkJitter, window.chkGlitch,
           window.butEnregistrerTrame, window.butAnnulerTrame}) {
    w->setEnabled(editable);
  }
}

}  // namespace

// ---- The catalogue, as the list holds it ----

int TfrmMain::recordCount() const {
  return lstTrames->count();
}

std::string TfrmMain::recordAt(int index) const {
  const QListWidgetItem* item = lstTrames->item(index);
  if (item == nullptr) return {};
  const QByteArray bytes = item->data(kRecordRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TfrmMain::setRecordAt(int index, const std::string& record) {
  if (QListWidgetItem* item = lstTrames->item(index)) storeRecord(item, record);
}

void TfrmMain::appendRecord(const std::string& record) {
  ensureDrawnEntries(*this);
  auto* item = new QListWidgetItem;
  storeRecord(item, record);
  lstTrames->addItem(item);
}

std::vector<std::string> TfrmMain::catalogueRecords() const {
  std::vector<std::string> records;
  records.reserve(static_cast<std::size_t>(recordCount()));
  for (int i = 0; i < recordCount(); ++i) records.push_back(recordAt(i));
  return records;
}

void TfrmMain::setCatalogue(const std::vector<std::string>& records) {
  ensureDrawnEntries(*this);
  const QSignalBlocker quiet(lstTrames);
  lstTrames->setUpdatesEnabled(false);
  lstTrames->clear();
  for (const std::string& record : records) {
    auto* item = new QListWidgetItem;
    storeRecord(item, record);
    lstTrames->addItem(item);
  }
  lstTrames->setUpdatesEnabled(true);
}

int TfrmMain::selectedIndex() const {
  const int row = lstTrames->currentRow();
  const QListWidgetItem* item = lstTrames->item(row);
  return item != nullptr && item->isSelected() ? row : -1;
}

// Selecting from code does not run the selection handler; callers that want it call it.
void TfrmMain::selectIndex(int index) {
  const QSignalBlocker quiet(lstTrames);
  if (index < 0 || index >= recordCount()) {
    lstTrames->setCurrentRow(-1);
    lstTrames->clearSelection();
    return;
  }
  lstTrames->setCurrentRow(index);
  lstTrames->scrollToItem(lstTrames->item(index));
}

// ---- Send button caption ----

QString TfrmMain::sendCaption() const {
  return butEnvoyer->text();
}

void TfrmMain::setSendCaption(const QString& caption) {
  butEnvoyer->setText(caption);
  mnuEnvoyer->setText(caption);
}

// ---- Modes ----

void TfrmMain::setEntryControlsEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(butEnvoyer), static_cast<QWidget*>(butNouveauScript),
                     static_cast<QWidget*>(butNouvelleTrame), static_cast<QWidget*>(butSupprimer),
                     static_cast<QWidget*>(butModifier), static_cast<QWidget*>(butCopier),
                     static_cast<QWidget*>(lstTrames)}) {
    w->setEnabled(enabled);
  }
  mnuEnvoyer->setEnabled(enabled);
}

void TfrmMain::setSelectionButtonsEnabled(bool enabled) {
  for (QPushButton* b : {butModifier, butEnvoyer, butCopier, butSupprimer}) b->setEnabled(enabled);
  mnuEnvoyer->setEnabled(enabled);
}

void TfrmMain::EnterFrameEdit() {
  setEntryControlsEnabled(false);
  setFrameFieldsEditable(*this, true);
  // With the boxes enabled, their handlers bring the parasite lists in line.
  chkBounceClick();
  chkJitterClick();
  chkGlitchClick();
}

void TfrmMain::LeaveFrameEdit() {
  setEntryControlsEnabled(true);
  setFrameFieldsEditable(*this, false);
  for (QComboBox* list : {cboBounce, cboJitter, cboGBitNumber, cboGlitchAvant, cboGlitchPendant}) {
    list->setEnabled(false);
    sorvan::gui::paintField(list, false);
  }
}

void TfrmMain::EnterBrowseWithoutSelection() {
  LeaveFrameEdit();
  LeaveScriptEdit();
  panTrame->hide();
  panScript->hide();
  if (frmEditeur != nullptr) frmEditeur->hide();
  selectIndex(-1);
  setSelectionButtonsEnabled(false);
}

// ---- Selection ----

void TfrmMain::lstTramesClick() {
  if (sendCaption() == kStop) return;
  if (selectedIndex() < 0) return;
  const bool running = runFlags().running;
  if (!running) setSelectionButtonsEnabled(true);
  const std::optional<EntryKind> kind = selectedKind(*this);
  if (!kind) return;
  QString caption;
  if (*kind == EntryKind::Frame) {
    if (!showFrameRecord()) return;
    EncodeFrame();
    caption = kSend;
  } else {
    ShowScriptEntry();
    caption = kExecute;
  }
  if (!running) setSendCaption(caption);
}

void TfrmMain::lstTramesDblClick() {
  if (sendCaption() != kStop) butEnvoyerClick();
}

bool TfrmMain::lstTramesKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (!modifiers.testFlag(Qt::ControlModifier)) return false;
  if (key == Qt::Key_Up) {
    imgUpClick();
    return true;
  }
  if (key == Qt::Key_Down) {
    imgDownClick();
    return true;
  }
  return false;
}

// ---- Entry operations ----

void TfrmMain::butNouvelleTrameClick() {
  appendAndSelect(*this, std::string(sorvan::catalogue::kNewFrameRecord));
  EnterFrameEdit();
  ShowFrameEntry();
}

void TfrmMain::butNouveauScriptClick() {
  appendAndSelect(*this, std::string(sorvan::catalogue::kNewScriptRecord));
  EnterScriptEdit();
  ShowScriptEntry();
}

void TfrmMain::butModifierClick() {
  const std::optional<EntryKind> kind = selectedKind(*this);
  if (!kind) return;
  if (*kind == EntryKind::Frame) {
    // A record that cannot be read whole is not opened for editing.
    if (showFrameRecord()) EnterFrameEdit();
  } else {
    ShowScriptEntry();
    EnterScriptEdit();
  }
}

void TfrmMain::butCopierClick() {
  const std::optional<EntryKind> kind = selectedKind(*this);
  if (!kind) return;
  appendAndSelect(*this, sorvan::catalogue::copyRecord(recordAt(selectedIndex())));
  if (*kind == EntryKind::Frame) {
    EnterFrameEdit();
    ShowFrameEntry();
  } else {
    EnterScriptEdit();
    ShowScriptEntry();
  }
}

void TfrmMain::butEnregistrerTrameClick() {
  const int index = selectedIndex();
  if (index < 0) return;
  if (!EncodeFrame()) return;
  const std::string record = BuildFrameRecord();
  if (record.empty()) return;
  setRecordAt(index, record);
  LeaveFrameEdit();
}

void TfrmMain::butAnnulerTrameClick() {
  ShowFrameEntry();
  // Even a stored record that cannot be shown whole must not keep the window in edit mode.
  LeaveFrameEdit();
}

void TfrmMain::butSupprimerClick() {
  const int index = selectedIndex();
  if (index < 0) return;
  if (!sorvan::gui::messages().confirm("Are you sure to delete ?", "Warning")) return;
  {
    const QSignalBlocker quiet(lstTrames);
    delete lstTrames->takeItem(index);
  }
  selectIndex(-1);
  panTrame->hide();
  panScript->hide();
  setSelectionButtonsEnabled(false);
}

void TfrmMain::imgUpClick() {
  moveSelected(*this, -1);
}

void TfrmMain::imgDownClick() {
  moveSelected(*this, +1);
}

// ---- Send, Execute and Stop ----

void TfrmMain::butEnvoyerClick() {
  if (sendCaption() == kStop) {
    runFlags().stopRequested = true;
    return;
  }
  const std::optional<EntryKind> kind = selectedKind(*this);
  if (!kind) return;
  if (*kind == EntryKind::Frame) {
    // The transmission works on this text, whatever happens to the list meanwhile.
    const std::string record = recordAt(selectedIndex());
    setSendCaption(kStop);
    butEnvoyer->repaint();
    SendFrameRecord(record);
    lastResult = "Sent";
    // SignalCompletion: the remote channel's completion event comes with the remote issue.
    setSendCaption(kSend);
    butEnvoyer->repaint();
    return;
  }
  setSendCaption(kStop);
  for (QPushButton* b :
       {butNouveauScript, butNouvelleTrame, butSupprimer, butModifier, butCopier}) {
    b->setEnabled(false);
  }
  // RunScript of frmExecution (checks and runs txtScript) comes with the script issue; until
  // then Execute runs nothing.
  lastResult = "Executed";
  // SignalCompletion: see above.
  setSendCaption(kExecute);
  for (QPushButton* b :
       {butNouveauScript, butNouvelleTrame, butSupprimer, butModifier, butCopier}) {
    b->setEnabled(true);
  }
  setStatusText(1, QString());
  repaintStatus();
}
