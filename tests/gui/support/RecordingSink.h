#pragma once
// Records messages instead of showing boxes, so no test ever blocks on a modal box.

#include <string>
#include <vector>

#include "core/host/MessageSink.h"

namespace sorvan::test {

struct RecordedMessage {
  std::string text;
  std::string caption;
};

class RecordingSink : public MessageSink {
 public:
  void showMessage(const std::string& text, const std::string& caption = {}) override {
    messages.push_back({text, caption});
  }
  bool confirm(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption});
    return confirmAnswer;
  }
  std::string last() const { return messages.empty() ? std::string{} : messages.back().text; }

  std::vector<RecordedMessage> messages;
  bool confirmAnswer = true;
};

}  // namespace sorvan::test
