#pragma once
// Messages as modal boxes, captioned with the program's title unless a caption is given.

#include "core/host/MessageSink.h"

class QWidget;

namespace sorvan::gui {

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
