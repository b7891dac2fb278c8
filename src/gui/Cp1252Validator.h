#pragma once
// A line edit's validator that refuses characters Sorvan's files cannot hold (no
// Windows-1252 byte, the C1 controls too), typed or pasted, so the field shows what will be
// stored. Each refusal is told with a short note for the status bar. Characters the program
// itself showed there (a hand-edited file's undefined bytes) are left alone, so such a field
// can still be edited.

#include <QValidator>

class QLineEdit;

namespace sorvan::gui {

class Cp1252Validator : public QValidator {
  Q_OBJECT

 public:
  explicit Cp1252Validator(QObject* parent = nullptr) : QValidator(parent) {}
  State validate(QString& input, int& position) const override;

 public slots:
  // Follows the field's text: the characters without a byte it holds now were put there by
  // the program, since typed ones never get in.
  void followText(const QString& text);

 signals:
  void refused(const QString& note) const;

 private:
  QString shownWithoutByte_;
};

// Gives `field` a Cp1252Validator and returns it, for its refusals.
Cp1252Validator* keepToCp1252(QLineEdit* field);

}  // namespace sorvan::gui
