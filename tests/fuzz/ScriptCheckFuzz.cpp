// Random script text against a small catalogue: the check must accept or refuse with a
// message, never misbehave, and what it accepts must run safely.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/TextLines.h"
#include "core/script/MessageLog.h"
#include "core/script/ScriptCheck.h"
#include "core/script/ScriptRunner.h"

namespace {

using namespace sorvan::script;

const std::vector<std::string> kCatalogue = {
    "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!0E02010101030100000001000003020A20!5!",
    "S:Loop!1!Send(\"Door\")\xB6!2!",
    "T:Gate!1!M3(101b)!2!b0000j0000g000000000000!3!5!4!?!5!",
    "T:!1!!2!!3!0!4!?!5!",
};

// Enough for every statement of most inputs to run a few times; endless loops stop there.
constexpr long kStepLimit = 4000;

// Runs without waiting and stops a script that would loop for ever.
class BoundedEnvironment : public ScriptEnvironment {
 public:
  explicit BoundedEnvironment(sorvan::RunFlags& flags) : flags_(flags) {}
  sorvan::MessageSink& messages() override { return log_; }
  std::optional<std::string> catalogueRecord(std::int32_t position) override {
    if (position < 0 || static_cast<std::size_t>(position) >= kCatalogue.size()) return {};
    return kCatalogue[static_cast<std::size_t>(position)];
  }
  int sendFrameRecord(const std::string& record) override { return record[0] == 'T' ? 0 : 1; }
  void delay(std::chrono::microseconds) override {}
  void processEvents() override {
    if (steps_ > kStepLimit) flags_.stopRequested = true;
  }
  bool eventsPending() override { return ++steps_ > kStepLimit; }
  void traceAdded(const std::string&) override { ++traces_; }

 private:
  sorvan::RunFlags& flags_;
  MessageLog log_;
  long steps_ = 0;
  long traces_ = 0;
};

void checkCompiledTables(const Compiler& compiler, std::int32_t result) {
  if (compiler.instructionCount() > kMaxInstructions) std::abort();
  if (result != 0) return;
  for (const CompiledInstruction& instruction : compiler.instructions()) {
    if (instruction.opcode == kSend &&
        static_cast<std::size_t>(instruction.operands[0]) >= kCatalogue.size()) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  for (const std::string_view line : sorvan::catalogue::splitLines(text)) lines.emplace_back(line);

  // One runner for all inputs, as the program has: the grammar stays, the tables and the
  // variables start afresh.
  static sorvan::RunFlags flags;
  static ScriptRunner runner(flags);
  flags = {};
  runner.variables().fill(0);
  MessageLog log;
  const std::int32_t result = runner.check(lines, kCatalogue, log);
  checkCompiledTables(runner.compiler(), result);
  // Every refusal tells the user why; a define error may also come with a later one.
  if (result != 0 && log.messages().empty()) std::abort();
  if (result == 0 && !log.messages().empty()) std::abort();
  if (checkStatusText(result).empty()) std::abort();

  BoundedEnvironment environment(flags);
  const RunOutcome outcome = runner.run(lines, kCatalogue, environment);
  if (outcome.checkResult != result) std::abort();
  if (flags.running) std::abort();
  return 0;
}
