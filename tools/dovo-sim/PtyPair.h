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
  // A client that ended without closing the port (crashed, or left through exit paths that skip
  // it) leaves the port marked exclusive, and since this side keeps it open the mark stays: every
  // later opener but root would be refused. Lifts the mark when no client holds the port's lock.
  void releaseStaleExclusion();
  const std::string& slavePath() const { return slavePath_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string slavePath_;
};

}  // namespace sorvan::dovosim
