/*
 * Routes each message and question to the window's own sink while the visibility callback says the
 * window is shown, and otherwise to a one-line report on the error stream plus the status writer.
 * The callback is asked on every call, so the route follows the window as soon as it shows or
 * hides.
 */
#include "gui/main/UnattendedMessageSink.h"

#include <utility>

#include "core/text/TerminalText.h"

namespace sorvan::gui {

namespace {

// The status bar holds one line.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

UnattendedMessageSink::UnattendedMessageSink(MessageSink& shown, Visible windowVisible,
                                             StatusWriter status, std::ostream& errors)
    : shown_(shown),
      windowVisible_(std::move(windowVisible)),
      status_(std::move(status)),
      errors_(errors) {}

void UnattendedMessageSink::showMessage(const std::string& text, const std::string& caption) {
  if (windowVisible_()) {
    shown_.showMessage(text, caption);
    return;
  }
  report(text, caption, nullptr);
}

// Nobody can agree to anything while the window is hidden: the careful answer is Cancel.
bool UnattendedMessageSink::confirm(const std::string& text, const std::string& caption) {
  if (windowVisible_()) return shown_.confirm(text, caption);
  report(text, caption, "answered Cancel");
  return false;
}

void UnattendedMessageSink::report(const std::string& text, const std::string& caption,
                                   const char* answer) {
  errors_ << "Sorvan: ";
  if (!caption.empty()) errors_ << text::terminalText(caption) << ": ";
  errors_ << text::terminalText(text);
  if (answer != nullptr) errors_ << " (" << answer << ")";
  errors_ << std::endl;
  // The status bar gets the text alone, without caption or answer, so "a\nb" arrives there as "a
  // b".
  status_(oneLine(text));
}

}  // namespace sorvan::gui
