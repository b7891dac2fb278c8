#include "gui/main/ValueListCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

#include "gui/QtText.h"

namespace sorvan::gui {

namespace {

// Keys that spell a value; Space keeps opening the list, shortcuts keep their meaning.
bool spellsAValue(const QKeyEvent& key) {
  const QString text = key.text();
  return text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace() &&
         (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

ValueListCombo::ValueListCombo(frame::ValueList list, QWidget* parent)
    : QComboBox(parent), list_(list) {
  // Not WheelFocus: a wheel turned over the box must not take the focus and the value along.
  setFocusPolicy(Qt::StrongFocus);
  view()->installEventFilter(this);
}

int ValueListCombo::typeAhead(const QKeyEvent& key) {
  if (!sinceLastKey_.isValid() || sinceLastKey_.elapsed() > QApplication::keyboardInputInterval()) {
    typed_.clear();
  }
  sinceLastKey_.start();
  typed_ += key.text();
  const int index = frame::findTypedItem(list_, fromQt(typed_));
  if (index < 0) typed_.chop(1);
  return index;
}

void ValueListCombo::keyPressEvent(QKeyEvent* event) {
  if (!spellsAValue(*event)) {
    QComboBox::keyPressEvent(event);
    return;
  }
  const int index = typeAhead(*event);
  if (index >= 0) setCurrentIndex(index);
  event->accept();
}

// The open list: the typed value becomes its current row, which Enter or a click then
// chooses as usual.
bool ValueListCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (spellsAValue(key)) {
      const int index = typeAhead(key);
      if (index >= 0) {
        const QModelIndex row = model()->index(index, modelColumn(), rootModelIndex());
        view()->setCurrentIndex(row);
        view()->scrollTo(row, QAbstractItemView::PositionAtCenter);
      }
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

void ValueListCombo::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // left to the panel around the box
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace sorvan::gui
