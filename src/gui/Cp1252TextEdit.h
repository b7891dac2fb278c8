#pragma once
// A multi-line text edit that refuses characters Sorvan's files cannot hold (no Windows-1252
// byte, the C1 controls too), whether typed, pasted, dropped or composed by an input method,
// so it shows what will be stored. Each refusal is told with a short note for the status bar.

#include <QPlainTextEdit>

namespace sorvan::gui {

class Cp1252TextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit Cp1252TextEdit(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

 signals:
  void refused(const QString& note);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // False, after telling why, when `text` holds a character without a byte.
  bool accepts(const QString& text);
};

}  // namespace sorvan::gui
