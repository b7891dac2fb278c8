#pragma once
// Where every user-facing message goes: a modal box in the program, stderr in the command-line
// tool, a recorder in tests. Texts are Windows-1252.

#include <string>

namespace sorvan {

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A message with one OK button; an empty caption means the program's title, "Sorvan".
  virtual void showMessage(const std::string& text, const std::string& caption = {}) = 0;
  // A question with OK and Cancel; true only when the user chose OK.
  virtual bool confirm(const std::string& text, const std::string& caption) = 0;
};

}  // namespace sorvan
