#pragma once
// Messages of the system on stderr, one per line, in UTF-8.

#include "core/host/MessageSink.h"

namespace sorvan::cli {

class StderrSink : public MessageSink {
 public:
  void showMessage(const std::string& text, const std::string& caption = {}) override;
  bool confirm(const std::string& text, const std::string& caption) override;
};

}  // namespace sorvan::cli
