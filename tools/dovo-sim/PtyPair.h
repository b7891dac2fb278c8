#pragma once
// The pseudo-terminal the simulated module sits on: this side keeps the master, Sorvan opens
// the slave by its path. The slave stays open here too, so that this side never sees a hang-up
// while nobody holds the port.

#include <string>

namespace sorvan::dovosim {

class PtyPair {
 public:
  PtyPair() = default;
  ~PtyPair();
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  // Creates the pair, both sides raw; the master does not block. False with `error` set.
  bool open(std::string& error);
  int master() const { return master_; }
  const std::string& slavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace sorvan::dovosim
