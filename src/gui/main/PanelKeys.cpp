/*
 * Turns Escape and Enter keys that reach a parameter panel into clicks on its Cancel or Save
 * buttons, and Ctrl+Enter in an optional multi-line field into a Save; a key is consumed only when
 * a click actually happened.
 */
#include "gui/main/PanelKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace sorvan::gui {

namespace {

bool isEnter(const QKeyEvent* key) {
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

PanelKeys::PanelKeys(QWidget* panel, QAbstractButton* save, QAbstractButton* cancel,
                     QWidget* multiLine)
    : QObject(panel), panel_(panel), save_(save), cancel_(cancel), multiLine_(multiLine) {
  panel_->installEventFilter(this);
  // The multi-line field is filtered directly because it takes Enter itself and would not pass it
  // up to the panel.
  if (multiLine_ != nullptr) multiLine_->installEventFilter(this);
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (watched == multiLine_) {
    // Plain Enter reaches the field as a new line; Ctrl+Enter is consumed only if Save was
    // clicked.
    return isEnter(key) && key->modifiers().testFlag(Qt::ControlModifier) && clickIfEnabled(save_);
  }
  if (watched != panel_) return false;
  if (key->key() == Qt::Key_Escape) return clickIfEnabled(cancel_);
  if (!isEnter(key)) return false;
  // Enter on a focused button is a click on that button, not a Save.
  if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
      focused != nullptr && panel_->isAncestorOf(focused) && focused->isEnabled()) {
    focused->click();
    return true;
  }
  return clickIfEnabled(save_);
}

bool PanelKeys::clickIfEnabled(QAbstractButton* button) {
  // A disabled or hidden button leaves the key unconsumed, so it goes on as usual.
  if (!button->isEnabled() || !button->isVisibleTo(panel_)) return false;
  button->click();
  return true;
}

}  // namespace sorvan::gui
