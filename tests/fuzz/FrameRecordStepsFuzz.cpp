// Frame records of any bytes through the reader that fills the frame panel: it stops at the
// first step it cannot do, with a message, and whatever it reports lies in its lists.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/ValueLists.h"

namespace {

using namespace sorvan::catalogue;
using sorvan::frame::ValueList;
using Step = FrameRecordStep;

void require(bool condition) {
  if (!condition) std::abort();
}

// -1 (no selection) or an item of the list.
bool selectable(int index, ValueList list) {
  return index >= -1 && index < sorvan::frame::itemCount(list);
}

void checkSteps(std::string_view record, const FrameRecordView& view) {
  require(view.stepsDone >= 0 && view.stepsDone <= static_cast<int>(Step::Settle));
  const std::string f4 = frameRecordField(record, 4);
  // A view without error either went all the way or met a never-saved frame's '?'.
  if (view.ok()) {
    require(view.done(Step::Settle) || (view.stepsDone == static_cast<int>(Step::BitIndex) &&
                                        !f4.empty() && f4.front() == '?'));
  }
  if (view.done(Step::Name)) require(view.settings.name == frameRecordField(record, 0));
  if (view.done(Step::Content)) require(view.settings.content == frameRecordField(record, 1));
  if (view.done(Step::BitIndex) && view.ok()) {
    require(view.settings.bitIndex >= 0 && selectable(view.settings.bitIndex, ValueList::Bit));
  }
  const sorvan::frame::FrameSettings& s = view.settings;
  require(selectable(s.bounceIndex, ValueList::Bounce));
  require(selectable(s.jitterIndex, ValueList::Jitter));
  require(selectable(s.glitchBitIndex, ValueList::GlitchBit));
  require(selectable(s.glitchAfterIndex, ValueList::GlitchAfter));
  require(selectable(s.glitchDuringIndex, ValueList::GlitchDuring));
  require(selectable(s.settleIndex, ValueList::Settle));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view record(reinterpret_cast<const char*>(data), size);
  for (int k = -1; k <= 5; ++k) {
    const std::string field = frameRecordField(record, k);
    require(field.empty() || record.find(field) != std::string_view::npos);
    if (k < 0 || k > 4) require(field.empty());
  }
  checkSteps(record, readFrameRecord(record));
  return 0;
}
