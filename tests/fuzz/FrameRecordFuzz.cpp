// Frame records as hand-edited files hold them: reading one must stop at a step or succeed,
// never misbehave, and the command bytes it hands to a transmission must be field 4's digits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/catalogue/FrameRecord.h"
#include "core/text/IntText.h"

namespace {

// Field 4 as whole hexadecimal bytes, the way a transmission must see it.
bool commandMatchesField(const sorvan::catalogue::CommandBytes& bytes, const std::string& field) {
  if (bytes.empty() || bytes.size() != field.size() / 2) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = sorvan::text::hexDigitValue(field[2 * i]);
    const int low = sorvan::text::hexDigitValue(field[2 * i + 1]);
    if (high < 0 || low < 0 || bytes[i] != high * 16 + low) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view record(reinterpret_cast<const char*>(data), size);
  const sorvan::catalogue::FrameRecordView view = sorvan::catalogue::readFrameRecord(record);
  using Step = sorvan::catalogue::FrameRecordStep;
  if (view.stepsDone < 0 || view.stepsDone > static_cast<int>(Step::Settle)) std::abort();
  if (view.ok() && view.stepsDone == 0 && !record.empty()) std::abort();
  if (view.command) {
    if (view.command->size() > sorvan::catalogue::kMaxCommandBytes) std::abort();
    if (!commandMatchesField(*view.command, sorvan::catalogue::frameRecordField(record, 4))) {
      std::abort();
    }
  }
  return 0;
}
