// Frame content with random settings: the encoder must refuse or encode, never misbehave, and
// what it encodes must be self-consistent.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  using sorvan::frame::ValueList;
  const int bitCount = sorvan::frame::itemCount(ValueList::Bit);
  // One byte picks every item of the list in turn, plus a few indexes outside it.
  const std::string bitItem = sorvan::frame::itemText(ValueList::Bit, data[0] * 13 % (bitCount + 3));
  const int settle = static_cast<int>(data[1]) * 3 - 1;
  const std::string_view content(reinterpret_cast<const char*>(data + 2), size - 2);
  const auto r = sorvan::frame::encodeFrame(content, bitItem, settle);
  if (r.ok) {
    if (r.bitString.size() != static_cast<std::size_t>(r.bitCount)) std::abort();
    if (r.frameHex.size() != (r.bitString.size() + 7) / 8 * 2) std::abort();
    if (r.bitCount > sorvan::frame::kMaxFrameBits) std::abort();
  }
  return 0;
}
