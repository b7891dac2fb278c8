#pragma once
// Raises a flag for as long as the scope lives, then puts back what it was, so that nested
// scopes (a connection inside a send, a run inside a run) leave it as they found it.

#include <utility>

namespace sorvan::host {

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
  ~FlagScope() { flag_ = was_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace sorvan::host
