#pragma once
// Tells the controlling program that a frame transmission or a script run has ended.

namespace sorvan::remote {

class CompletionSignal {
 public:
  virtual ~CompletionSignal() = default;
  // Sets the completion event; nothing happens when the controlling program made none.
  virtual void signalCompletion() = 0;
};

}  // namespace sorvan::remote
