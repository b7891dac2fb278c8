#pragma once
// The "Frames and Scripts list" group: the catalogue list holding one record per entry (raw
// Windows-1252 bytes, drawn by CatalogueItemDelegate), the six entry buttons, the F and S
// tiles, the move arrows (also Ctrl+Up and Ctrl+Down in the list) and its help label.
// It keeps the records; what the buttons do is the window's business, told through signals.
// Keys of the list: Enter sends the entry as a double-click does, Delete deletes it.

#include <QGroupBox>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace sorvan::gui {

class CataloguePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit CataloguePanel(QWidget* parent);
  ~CataloguePanel() override;

  // ---- The records, in catalogue order ----
  int recordCount() const;
  std::string recordAt(int index) const;  // empty outside the list
  void setRecordAt(int index, const std::string& record);
  void appendRecord(const std::string& record);
  void removeRecordAt(int index);
  std::vector<std::string> records() const;
  void setRecords(const std::vector<std::string>& records);

  // ---- Selection; selecting from code emits nothing ----
  int selectedIndex() const;  // -1 when nothing is selected
  void selectIndex(int index);

  // ---- Buttons ----
  // The six buttons and the list (the edit modes switch them off).
  void setEntryControlsEnabled(bool enabled);
  // Modify, Copy, Delete and Send: they act on a selected entry.
  void setSelectionButtonsEnabled(bool enabled);
  // New frame, New script, Copy, Delete and Modify (a script run switches them off).
  void setEditButtonsEnabled(bool enabled);
  // New entries, Copy and Delete are open: browse mode, no script run from the button.
  bool canEdit() const;
  QString sendCaption() const;
  void setSendCaption(const QString& caption);  // repaints the button at once

  // The list grows with the window: `extra` pixels above the designed height.
  void growBy(int extra);
  // Gives the keyboard back to the list (after a Save or Cancel).
  void focusList();

 public slots:
  // Exchange the selected entry with its neighbour and keep it selected; nothing at the ends.
  void moveSelectedUp();
  void moveSelectedDown();

 signals:
  // The user selected an entry: a click, or the keys moved the selection.
  void entrySelected();
  // A double-click, or Enter, on an entry.
  void entryDoubleClicked();
  void newFrameClicked();
  void newScriptClicked();
  void copyClicked();
  void deleteClicked();
  void modifyClicked();
  void sendClicked();
  void helpClicked();
  // The records changed: one added, removed, replaced or moved, or the whole list set.
  void recordsChanged();
  // An entry is about to move (the window keeps what undo brings back).
  void aboutToMove();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildButtons();
  void buildPictures();
  void connectButtons();
  void ensureDrawnEntries();
  void moveSelected(int offset);
  bool listKeyPressed(QEvent* event);

  QListWidget* catalogueList_ = nullptr;
  QPushButton* newFrameButton_ = nullptr;
  QPushButton* newScriptButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QPushButton* modifyButton_ = nullptr;
  QPushButton* sendButton_ = nullptr;
  QLabel* frameTile_ = nullptr;
  QLabel* scriptTile_ = nullptr;
  QLabel* moveUpArrow_ = nullptr;
  QLabel* moveDownArrow_ = nullptr;
  QLabel* listHelpLabel_ = nullptr;
};

}  // namespace sorvan::gui
