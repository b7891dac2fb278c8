#pragma once
// A message sink that keeps every message in order, for sorvan-cli's report and for tests.
// Questions are answered "Cancel".

#include <string>
#include <vector>

#include "core/host/MessageSink.h"

namespace sorvan::script {

class MessageLog : public MessageSink {
 public:
  void showMessage(const std::string& text, const std::string& /*caption*/ = {}) override {
    messages_.push_back(text);
  }
  bool confirm(const std::string& /*text*/, const std::string& /*caption*/) override {
    return false;
  }

  const std::vector<std::string>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
};

}  // namespace sorvan::script
