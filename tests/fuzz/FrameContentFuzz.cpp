// Frame content with random settings: the encoder must refuse or encode, never misbehave, and
// what it encodes must be self-consistent; a record built from it must be refused with a
// message or read back as the very settings it was built from. Settings are taken from the
// end of the input, the content is what remains at its front.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace {

using sorvan::frame::FrameSettings;
using sorvan::frame::ValueList;

void require(bool condition) {
  if (!condition) std::abort();
}

// Mostly an item of the list, sometimes just outside it or far away (a caller's slip).
int pickIndex(FuzzedDataProvider& data, ValueList list) {
  const int count = sorvan::frame::itemCount(list);
  switch (data.ConsumeIntegralInRange(0, 15)) {
    case 0:
      return data.PickValueInArray({-1, count, INT_MAX, INT_MIN});
    default:
      return data.ConsumeIntegralInRange(0, count - 1);
  }
}

FrameSettings pickSettings(FuzzedDataProvider& data) {
  FrameSettings s;
  s.name = "F";
  s.bitIndex = pickIndex(data, ValueList::Bit);
  s.settleIndex = data.ConsumeBool() ? -1 : pickIndex(data, ValueList::Settle);
  s.fsk = data.ConsumeBool();
  s.ask = data.ConsumeBool();
  s.bounce = data.ConsumeBool();
  s.jitter = data.ConsumeBool();
  s.glitch = data.ConsumeBool();
  s.bounceIndex = pickIndex(data, ValueList::Bounce);
  s.jitterIndex = pickIndex(data, ValueList::Jitter);
  s.glitchBitIndex = pickIndex(data, ValueList::GlitchBit);
  s.glitchAfterIndex = pickIndex(data, ValueList::GlitchAfter);
  s.glitchDuringIndex = pickIndex(data, ValueList::GlitchDuring);
  return s;
}

void checkReadBack(const FrameSettings& s, const std::string& record) {
  const sorvan::catalogue::FrameRecordView view = sorvan::catalogue::readFrameRecord(record);
  require(view.ok());
  const FrameSettings& back = view.settings;
  require(back.name == s.name && back.content == s.content && back.bitIndex == s.bitIndex);
  require(back.settleIndex == (s.settleIndex < 0 ? 0 : s.settleIndex));
  // Neither box checked is stored as ASK.
  require(back.fsk == s.fsk && back.ask == !s.fsk);
  require(back.bounce == s.bounce && back.jitter == s.jitter && back.glitch == s.glitch);
  // Indexes of a switched-off parasite are stored too, as four digits when they fit.
  const auto kept = [](int index, int stored, ValueList list) {
    return index >= 0 && index < sorvan::frame::itemCount(list) ? stored == index : true;
  };
  require(kept(s.bounceIndex, back.bounceIndex, ValueList::Bounce));
  require(kept(s.jitterIndex, back.jitterIndex, ValueList::Jitter));
  require(kept(s.glitchBitIndex, back.glitchBitIndex, ValueList::GlitchBit));
  require(kept(s.glitchAfterIndex, back.glitchAfterIndex, ValueList::GlitchAfter));
  require(kept(s.glitchDuringIndex, back.glitchDuringIndex, ValueList::GlitchDuring));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  FrameSettings s = pickSettings(data);
  s.content = data.ConsumeRemainingBytesAsString();
  const std::string bitItem = sorvan::frame::itemText(ValueList::Bit, s.bitIndex);
  const auto r = sorvan::frame::encodeFrame(s.content, bitItem, s.settleIndex);
  if (!r.ok) {
    require(!r.message.empty());
    return 0;
  }
  require(r.bitString.size() == static_cast<std::size_t>(r.bitCount));
  require(r.frameHex.size() == (r.bitString.size() + 7) / 8 * 2);
  require(r.bitCount <= sorvan::frame::kMaxFrameBits);
  const auto built = sorvan::catalogue::buildFrameRecord(s, r.frameBits(), r.frameHex);
  if (!built.ok) {
    require(!built.message.empty());
    return 0;
  }
  require(built.command.size() == 30 + r.frameHex.size());
  checkReadBack(s, built.record);
  return 0;
}
