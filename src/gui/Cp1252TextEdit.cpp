/*
 * Filters each input path of the edit through accepts, which asks cp1252RefusalNote for a reason
 * and emits refused with it. An empty note lets the text through, and any refused text is dropped
 * whole before the base class sees it.
 */
#include "gui/Cp1252TextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "core/text/Cp1252.h"

namespace sorvan::gui {

bool Cp1252TextEdit::accepts(const QString& text) {
  const std::string note = text::cp1252RefusalNote(text.toStdString());
  if (note.empty()) return true;
  emit refused(QString::fromStdString(note));
  return false;
}

void Cp1252TextEdit::keyPressEvent(QKeyEvent* event) {
  // Keys without text, such as arrows and shortcuts, go through unchecked, and so does every key
  // in a read-only edit.
  if (!isReadOnly() && !event->text().isEmpty() && !accepts(event->text())) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// The composition goes on; only a commit of refused characters is dropped.
void Cp1252TextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (isReadOnly() || event->commitString().isEmpty() || accepts(event->commitString())) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
  QPlainTextEdit::inputMethodEvent(&withoutCommit);
  event->accept();
}

void Cp1252TextEdit::insertFromMimeData(const QMimeData* source) {
  if (source != nullptr && source->hasText() && !accepts(source->text())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace sorvan::gui
