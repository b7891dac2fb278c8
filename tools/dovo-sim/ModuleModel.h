#pragma once
// What the module does with the bytes it receives, free of any timing or device: recognises the
// boot query, the version query and frame commands in the byte stream, and says what to answer
// and after how long. Bytes that start no command are set aside and reported, and reading
// resumes at the next byte that could start one.

#include <cstdint>
#include <string>
#include <vector>

#include "SimOptions.h"

namespace sorvan::dovosim {

struct Reply {
  std::vector<std::uint8_t> bytes;
  std::int64_t delayMicros = 0;  // counted from the arrival of the command's last byte
};

struct ModelOutput {
  std::vector<Reply> replies;
  std::vector<std::vector<std::uint8_t>> frames;  // each frame command received, whole
  std::vector<std::string> complaints;            // malformed or unexpected input
};

class ModuleModel {
 public:
  explicit ModuleModel(const SimOptions& options) : options_(options) {}

  void receive(std::uint8_t byte, ModelOutput& out);
  // The line has been quiet for a while: a command still unfinished is given up, and what was
  // set aside is reported.
  void lineIdle(ModelOutput& out);
  bool hasUnfinishedInput() const { return !pending_.empty() || !setAside_.empty(); }

 private:
  enum class Match { Incomplete, Version, Boot, Frame, Invalid };
  Match classify(std::size_t& length, std::string& why) const;
  void react(Match match, std::size_t length, ModelOutput& out);
  void setAside(std::size_t count);
  void reportSetAside(ModelOutput& out);

  SimOptions options_;
  std::vector<std::uint8_t> pending_;
  std::vector<std::uint8_t> setAside_;
  std::string setAsideWhy_;
};

std::string toHex(const std::uint8_t* bytes, std::size_t count);

}  // namespace sorvan::dovosim
