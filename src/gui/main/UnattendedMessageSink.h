#pragma once
// Messages while the main window is hidden under remote control: nobody is there to click a
// box, and a modal box would hold the operation that shows it (a transmission, a script run)
// while the controlling program waits. They go to stderr, one line each, and to the outcome
// panel of the status bar instead; a question is answered Cancel. Once the window is visible
// again ("Show"), messages are boxes again.

#include <functional>
#include <ostream>

#include "core/host/MessageSink.h"

namespace sorvan::gui {

class UnattendedMessageSink final : public MessageSink {
 public:
  using Visible = std::function<bool()>;
  using StatusWriter = std::function<void(const std::string& text)>;

  // `shown`: where messages go while the window is visible.
  UnattendedMessageSink(MessageSink& shown, Visible windowVisible, StatusWriter status,
                        std::ostream& errors);

  void showMessage(const std::string& text, const std::string& caption = {}) override;
  bool confirm(const std::string& text, const std::string& caption) override;

  MessageSink& shown() const { return shown_; }

 private:
  void report(const std::string& text, const std::string& caption, const char* answer);

  MessageSink& shown_;
  Visible windowVisible_;
  StatusWriter status_;
  std::ostream& errors_;
};

}  // namespace sorvan::gui
