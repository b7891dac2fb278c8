#pragma once
// Messages as modal boxes, captioned with the program's title unless a caption is given.

#include <QMessageBox>
#include <memory>

#include "core/host/MessageSink.h"

class QWidget;

namespace sorvan::gui {

// A message box at least as wide as its title needs beside the title bar's buttons, so a
// short text does not make a box whose title is cut.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons);
// The width a box needs for `title` to show whole.
int titleWidth(const QString& title);

class MessageBoxSink : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
  void showMessage(const std::string& text, const std::string& caption = {}) override;
  bool confirm(const std::string& text, const std::string& caption) override;

 private:
  QWidget* parent_;
};

// The sink every window reports through. Tests replace it with a recorder.
MessageSink& messages();
void setMessages(MessageSink* sink);

}  // namespace sorvan::gui
