#pragma once
// The completion event a controlling program creates (a POSIX named semaphore, "/SorvanEM"
// whatever the program is called). Sorvan never creates it: it opens it at each signal, so an
// event made after Sorvan started is found too.

#include <string>

#include "core/remote/CompletionSignal.h"

namespace sorvan::platform {

class NamedEvent final : public remote::CompletionSignal {
 public:
  NamedEvent();
  // Another name, for tests that must not disturb a running Sorvan.
  explicit NamedEvent(std::string name) : name_(std::move(name)) {}

  // Posts the semaphore once. Nothing happens when it does not exist, or when it belongs to
  // another user (whose controlling program is not ours to wake).
  void signalCompletion() override;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace sorvan::platform
