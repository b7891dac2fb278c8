/*
 * Builds the catalogue group box: a single-selection list, six buttons, the F and S tiles, two
 * move arrows and a help label. Each list item keeps its record as raw bytes under kRecordRole,
 * and records are read, written and swapped only through the items, so selection and drawing
 * follow them. Clicks, keys and button presses reach the outside as the panel's signals, and any
 * change in the list's model emits recordsChanged. The delegate that draws the rows is installed
 * on the first append or refill and takes its pictures from the tile labels.
 */
#include "gui/main/CataloguePanel.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/catalogue/CatalogueRecord.h"
#include "gui/Controls.h"
#include "gui/QtText.h"
#include "gui/main/CatalogueItemDelegate.h"

namespace sorvan::gui {

namespace {

// growBy adds the same extra to both heights, so the 32-pixel gap stays: growBy(40) gives 202 and
// 170.
constexpr int kDesignedHeight = 162;
constexpr int kDesignedListHeight = 130;

// An arrow 17 x 25 pointing up or down, as on the original move pictures.
QPixmap arrowPicture(bool up) {
  QPixmap pixmap(17, 25);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(0x40, 0x80, 0xC0));
  // Tip at (8.5, 1), head 10 pixels deep across x 1 to 16, shaft 5 wide down to y 24; the down
  // arrow mirrors each y as 25 - y.
  const QPolygonF arrow =
      up ? QPolygonF({{8.5, 1}, {16, 11}, {11, 11}, {11, 24}, {6, 24}, {6, 11}, {1, 11}})
         : QPolygonF({{8.5, 24}, {16, 14}, {11, 14}, {11, 1}, {6, 1}, {6, 14}, {1, 14}});
  painter.drawPolygon(arrow);
  return pixmap;
}

// The 16 x 16 tile of the "New frame" (F) and "New script" (S) buttons.
QPixmap tilePicture(const QColor& tile, const QString& letter) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(tile);
  // Inset by half a pixel so the 1-pixel pen falls on whole pixels inside the 16 x 16 pixmap.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont f = painter.font();
  f.setBold(true);
  f.setPixelSize(11);
  painter.setFont(f);
  painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
  return pixmap;
}

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, const QRect& geometry) {
  auto* l = makeControl<QLabel>(parent, name);
  l->setPixmap(pixmap);
  l->setGeometry(geometry);
  return l;
}

// Each item keeps its record as raw Windows-1252 bytes; the delegate draws it.
void storeRecord(QListWidgetItem* item, const std::string& record) {
  // The text also holds the drawn name, which the default delegate shows until ensureDrawnEntries
  // replaces it.
  item->setData(kRecordRole, QByteArray(record.data(), static_cast<qsizetype>(record.size())));
  item->setText(toQt(catalogue::drawnName(record)));
}

// The item has no owner until the list adopts it through addItem.
QListWidgetItem* newItem(const std::string& record) {
  auto* item = new QListWidgetItem;
  storeRecord(item, record);
  return item;
}

}  // namespace

CataloguePanel::CataloguePanel(QWidget* parent) : QGroupBox("Frames and Scripts list", parent) {
  setObjectName("cataloguePanel");
  makeCaptionBold(this);
  setGeometry(5, 8, 417, kDesignedHeight);

  catalogueList_ = makeControl<QListWidget>(this, "catalogueList");
  catalogueList_->setGeometry(8, 24, 273, kDesignedListHeight);
  catalogueList_->setUniformItemSizes(true);
  catalogueList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Buttons, pictures and the help label must exist before connectButtons, which connects the
  // buttons and installs filters on the arrows and the label.
  buildButtons();
  buildPictures();
  listHelpLabel_ = makeHelpLabel(this, "listHelpLabel", afterCaption(this, 152), 0);
  connectButtons();
  // Every change of the records passes through the list's model, whoever makes it.
  QAbstractItemModel* model = catalogueList_->model();
  // QSignalBlocker on the list silences only the list's own signals, so refills, swaps and
  // removals still reach recordsChanged through these.
  connect(model, &QAbstractItemModel::rowsInserted, this, &CataloguePanel::recordsChanged);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &CataloguePanel::recordsChanged);
  connect(model, &QAbstractItemModel::rowsMoved, this, &CataloguePanel::recordsChanged);
  connect(model, &QAbstractItemModel::dataChanged, this, &CataloguePanel::recordsChanged);
  connect(model, &QAbstractItemModel::modelReset, this, &CataloguePanel::recordsChanged);
}

// The list empties its model as it is destroyed, after this panel's own part is gone: the
// model must not reach the panel then.
CataloguePanel::~CataloguePanel() {
  catalogueList_->model()->disconnect(this);
}

void CataloguePanel::buildButtons() {
  const int x = 312;
  newFrameButton_ = makeButton(this, "newFrameButton", "New frame", {x, 16, 81, 20});
  newScriptButton_ = makeButton(this, "newScriptButton", "New script", {x, 40, 81, 20});
  // The four buttons built with false are the ones setSelectionButtonsEnabled switches.
  copyButton_ = makeButton(this, "copyButton", "Copy", {x, 64, 81, 20}, false);
  deleteButton_ = makeButton(this, "deleteButton", "Delete", {x, 88, 81, 20}, false);
  modifyButton_ = makeButton(this, "modifyButton", "Modify", {x, 111, 81, 20}, false);
  sendButton_ = makeButton(this, "sendButton", "Send", {x, 134, 81, 20}, false);
  QFont bold = sendButton_->font();
  bold.setBold(true);
  sendButton_->setFont(bold);
}

void CataloguePanel::buildPictures() {
  frameTile_ =
      picture(this, "frameTile", tilePicture(QColor(0xC0, 0xE0, 0x80), "F"), {395, 18, 16, 16});
  scriptTile_ =
      picture(this, "scriptTile", tilePicture(QColor(0xFF, 0xFF, 0x00), "S"), {395, 42, 16, 16});
  moveUpArrow_ = picture(this, "moveUpArrow", arrowPicture(true), {283, 64, 17, 25});
  moveDownArrow_ = picture(this, "moveDownArrow", arrowPicture(false), {283, 91, 17, 25});
  // The arrows are labels; their clicks arrive through eventFilter.
  for (QLabel* arrow : {moveUpArrow_, moveDownArrow_}) arrow->setCursor(Qt::PointingHandCursor);
  moveUpArrow_->setToolTip("Move the line Up (Ctrl + Up)");
  moveDownArrow_->setToolTip("Move the line Down (Ctrl + Down)");
}

void CataloguePanel::connectButtons() {
  const std::pair<QPushButton*, void (CataloguePanel::*)()> buttons[] = {
      {newFrameButton_, &CataloguePanel::newFrameClicked},
      {newScriptButton_, &CataloguePanel::newScriptClicked},
      {copyButton_, &CataloguePanel::copyClicked},
      {deleteButton_, &CataloguePanel::deleteClicked},
      {modifyButton_, &CataloguePanel::modifyClicked},
      {sendButton_, &CataloguePanel::sendClicked},
  };
  // Each button's clicked signal is passed on as the panel's own signal of the same action.
  for (const auto& [button, signal] : buttons) connect(button, &QPushButton::clicked, this, signal);
  // Mouse clicks here; keyboard moves of the selection through eventFilter.
  connect(catalogueList_, &QListWidget::itemClicked, this, &CataloguePanel::entrySelected);
  connect(catalogueList_, &QListWidget::itemDoubleClicked, this,
          &CataloguePanel::entryDoubleClicked);
  for (QObject* o : std::initializer_list<QObject*>{moveUpArrow_, moveDownArrow_, listHelpLabel_,
                                                    catalogueList_}) {
    o->installEventFilter(this);
  }
}

// ---- Records ----

int CataloguePanel::recordCount() const {
  return catalogueList_->count();
}

std::string CataloguePanel::recordAt(int index) const {
  // An index out of range gives a null item and so an empty record; recordAt(-1) is "".
  const QListWidgetItem* item = catalogueList_->item(index);
  if (item == nullptr) return {};
  const QByteArray bytes = item->data(kRecordRole).toByteArray();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void CataloguePanel::setRecordAt(int index, const std::string& record) {
  // An index out of range is ignored.
  if (QListWidgetItem* item = catalogueList_->item(index)) storeRecord(item, record);
}

void CataloguePanel::appendRecord(const std::string& record) {
  // The delegate goes in before the first item, so no row is drawn by the default one.
  ensureDrawnEntries();
  catalogueList_->addItem(newItem(record));
}

void CataloguePanel::removeRecordAt(int index) {
  // takeItem hands over ownership and returns null for a bad index, where delete does nothing; the
  // blocker keeps the current-row change quiet.
  const QSignalBlocker quiet(catalogueList_);
  delete catalogueList_->takeItem(index);
}

std::vector<std::string> CataloguePanel::records() const {
  std::vector<std::string> all;
  all.reserve(static_cast<std::size_t>(recordCount()));
  for (int i = 0; i < recordCount(); ++i) all.push_back(recordAt(i));
  return all;
}

void CataloguePanel::setRecords(const std::vector<std::string>& records) {
  ensureDrawnEntries();
  // Signals and painting stay off while refilling; clear() deletes the old items and the list
  // repaints once at the end.
  const QSignalBlocker quiet(catalogueList_);
  catalogueList_->setUpdatesEnabled(false);
  catalogueList_->clear();
  for (const std::string& record : records) catalogueList_->addItem(newItem(record));
  catalogueList_->setUpdatesEnabled(true);
}

// The list draws its entries itself, with the pictures of the two tiles.
void CataloguePanel::ensureDrawnEntries() {
  // Installed only once; later calls return here.
  if (qobject_cast<CatalogueItemDelegate*>(catalogueList_->itemDelegate()) != nullptr) return;
  // Parented to the list, so it is destroyed with it; QPointer copes with the labels going first.
  catalogueList_->setItemDelegate(
      new CatalogueItemDelegate(frameTile_, scriptTile_, catalogueList_));
  catalogueList_->setUniformItemSizes(true);
}

// ---- Selection ----

int CataloguePanel::selectedIndex() const {
  const int row = catalogueList_->currentRow();
  const QListWidgetItem* item = catalogueList_->item(row);
  // A current row can be left unselected after clearSelection: row 3 current but not selected
  // gives -1.
  return item != nullptr && item->isSelected() ? row : -1;
}

void CataloguePanel::selectIndex(int index) {
  const QSignalBlocker quiet(catalogueList_);
  // Out of range clears both the current row and the selection, so selectedIndex then gives -1.
  if (index < 0 || index >= recordCount()) {
    catalogueList_->setCurrentRow(-1);
    catalogueList_->clearSelection();
    return;
  }
  // In single selection, making the row current also selects it.
  catalogueList_->setCurrentRow(index);
  catalogueList_->scrollToItem(catalogueList_->item(index));
}

void CataloguePanel::moveSelectedUp() {
  moveSelected(-1);
}

void CataloguePanel::moveSelectedDown() {
  moveSelected(+1);
}

void CataloguePanel::moveSelected(int offset) {
  const int index = selectedIndex();
  const int other = index + offset;
  // Nothing happens and aboutToMove is not emitted at an edge: moving the top entry up gives other
  // -1.
  if (index < 0 || other < 0 || other >= recordCount()) return;
  // Emitted before the swap, while the records are still in their old order.
  emit aboutToMove();
  const std::string moved = recordAt(index);
  // Records are swapped, not items: index 2 with offset -1 exchanges records 2 and 1 and selects
  // 1, and each setRecordAt fires dataChanged.
  setRecordAt(index, recordAt(other));
  setRecordAt(other, moved);
  selectIndex(other);
}

// ---- Buttons ----

void CataloguePanel::setEntryControlsEnabled(bool enabled) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{sendButton_, newScriptButton_, newFrameButton_,
                                       deleteButton_, modifyButton_, copyButton_, catalogueList_}) {
    w->setEnabled(enabled);
  }
}

void CataloguePanel::setSelectionButtonsEnabled(bool enabled) {
  for (QPushButton* b : {modifyButton_, sendButton_, copyButton_, deleteButton_}) {
    b->setEnabled(enabled);
  }
}

void CataloguePanel::setEditButtonsEnabled(bool enabled) {
  for (QPushButton* b :
       {newScriptButton_, newFrameButton_, deleteButton_, modifyButton_, copyButton_}) {
    b->setEnabled(enabled);
  }
}

bool CataloguePanel::canEdit() const {
  // canEdit reads the New frame button, which both setEntryControlsEnabled and
  // setEditButtonsEnabled switch.
  return newFrameButton_->isEnabled();
}

QString CataloguePanel::sendCaption() const {
  return sendButton_->text();
}

void CataloguePanel::setSendCaption(const QString& caption) {
  sendButton_->setText(caption);
  // Painted at once, so a caption changed during a long operation shows.
  sendButton_->repaint();
}

void CataloguePanel::growBy(int extra) {
  // A negative extra shrinks the panel and the list by the same amount.
  resize(width(), kDesignedHeight + extra);
  catalogueList_->resize(catalogueList_->width(), kDesignedListHeight + extra);
}

void CataloguePanel::focusList() {
  // Focus is not moved to a disabled list.
  if (catalogueList_->isEnabled()) catalogueList_->setFocus(Qt::OtherFocusReason);
}

// ---- Clicks on the pictures and the "?", keys of the list ----

bool CataloguePanel::eventFilter(QObject* watched, QEvent* event) {
  // Releases on the arrows and the label are handled and swallowed; on the list they go on to the
  // list.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == moveUpArrow_) moveSelectedUp();
    if (watched == moveDownArrow_) moveSelectedDown();
    if (watched == listHelpLabel_) emit helpClicked();
    if (watched != catalogueList_) return true;
  }
  if (event->type() == QEvent::KeyPress && watched == catalogueList_) return listKeyPressed(event);
  return QGroupBox::eventFilter(watched, event);
}

// Ctrl+Up and Ctrl+Down move the entry, not the selection; Enter sends the selected entry and
// Delete deletes it, as their buttons do; a selection moved with the other keys counts as a
// click on the new line.
bool CataloguePanel::listKeyPressed(QEvent* event) {
  const auto* key = static_cast<QKeyEvent*>(event);
  // Plain means no Shift, Ctrl, Alt or Meta; the keypad flag is not counted, so keypad Enter is
  // plain.
  const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                           Qt::AltModifier | Qt::MetaModifier));
  if (plain && selectedIndex() >= 0) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      emit entryDoubleClicked();
      return true;
    }
    // Delete acts only when its button would, else the key goes to the list.
    if (key->key() == Qt::Key_Delete && deleteButton_->isEnabled()) {
      emit deleteClicked();
      return true;
    }
  }
  // Ctrl+Up and Ctrl+Down are consumed even when nothing can move.
  if (key->modifiers().testFlag(Qt::ControlModifier)) {
    if (key->key() == Qt::Key_Up) {
      moveSelectedUp();
      return true;
    }
    if (key->key() == Qt::Key_Down) {
      moveSelectedDown();
      return true;
    }
  }
  const int before = catalogueList_->currentRow();
  // The filter returns true, so the list gets the key only here; the cast reaches the public
  // QObject::event, which still dispatches to the list's own handler.
  static_cast<QObject*>(catalogueList_)->event(event);
  // A changed current row counts as a click on the new line.
  if (catalogueList_->currentRow() != before) emit entrySelected();
  // True because the list has already handled the key; false would deliver it a second time.
  return true;
}

}  // namespace sorvan::gui
