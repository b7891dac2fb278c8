/*
 * Checks a line edit's whole text on each change. Characters that followText recorded as already
 * shown without a byte are removed first, and the rest must pass cp1252RefusalNote, or the change
 * is refused with its note.
 */
#include "gui/Cp1252Validator.h"

#include <QLineEdit>

#include "core/text/Cp1252.h"

namespace sorvan::gui {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
  QString typed = input;
  for (const QChar c : shownWithoutByte_) typed.remove(c);
  const std::string note = text::cp1252RefusalNote(typed.toStdString());
  if (note.empty()) return Acceptable;
  emit refused(QString::fromStdString(note));
  return Invalid;
}

void Cp1252Validator::followText(const QString& text) {
  shownWithoutByte_.clear();
  for (const QChar c : text) {
    if (!c.isSurrogate() && !text::hasCp1252Byte(c.unicode())) shownWithoutByte_ += c;
  }
}

Cp1252Validator* keepToCp1252(QLineEdit* field) {
  auto* validator = new Cp1252Validator(field);
  field->setValidator(validator);
  // setText does not pass through the validator, so this connection is how text put there by the
  // program reaches followText.
  QObject::connect(field, &QLineEdit::textChanged, validator, &Cp1252Validator::followText);
  return validator;
}

}  // namespace sorvan::gui
