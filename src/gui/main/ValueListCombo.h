#pragma once
// A drop-down of one of the frame's value lists. Its items keep their texts, leading blanks
// included (files and the remote channel match them), so the standard type-ahead cannot
// reach them: typed characters select the item core's findTypedItem names instead, in the
// closed box as in its open list. The wheel changes the value only while the box has the
// focus, so a pointer passing over the panel changes nothing.

#include <QComboBox>
#include <QElapsedTimer>
#include <QString>

#include "core/frame/ValueLists.h"

class QKeyEvent;

namespace sorvan::gui {

class ValueListCombo : public QComboBox {
  Q_OBJECT

 public:
  ValueListCombo(frame::ValueList list, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Adds a typed key to the search; the index of the item it names, -1 when none does (the
  // key is then dropped from the search).
  int typeAhead(const QKeyEvent& key);

  frame::ValueList list_;
  QString typed_;
  QElapsedTimer sinceLastKey_;
};

}  // namespace sorvan::gui
