#include "gui/Cp1252Validator.h"

#include <QLineEdit>

#include "core/text/Cp1252.h"

namespace sorvan::gui {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
  const std::string note = text::cp1252RefusalNote(input.toStdString());
  if (note.empty()) return Acceptable;
  emit refused(QString::fromStdString(note));
  return Invalid;
}

Cp1252Validator* keepToCp1252(QLineEdit* field) {
  auto* validator = new Cp1252Validator(field);
  field->setValidator(validator);
  return validator;
}

}  // namespace sorvan::gui
