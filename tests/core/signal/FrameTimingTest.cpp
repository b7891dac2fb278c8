#include <gtest/gtest.h>

#include <string>

#include "core/frame/DurationText.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/FrameParameters.h"
#include "core/frame/ValueLists.h"
#include "core/signal/KeyedSignal.h"
#include "core/signal/SettingsKeying.h"

namespace sorvan::signal {
namespace {

using frame::ValueList;

// The parts the command splits the bit period into add back up to the selected bit duration,
// for every bit duration the timing check lets through, with and without parasites.
TEST(FrameTiming, BitPeriodIsTheSelectedBitDuration) {
  for (int p = 0; p < frame::itemCount(ValueList::Bit); ++p) {
    for (int variant = 0; variant < 3; ++variant) {
      frame::FrameSettings s;
      s.bitIndex = p;
      s.bounce = variant == 1;
      s.bounceIndex = 5;
      s.glitch = variant == 2;
      s.glitchAfterIndex = 7;
      s.glitchDuringIndex = 3;
      const frame::FrameParameters params = frame::computeFrameParameters(s, 8, "00");
      if (frame::checkTiming(params)) continue;
      EXPECT_EQ(bitPeriodNsOf(params), (p + 100) * 200) << p << " " << variant;
    }
  }
}

// The number after the last '=' of the duration text: the total with settle time, else the
// bits alone.
double shownMilliseconds(const std::string& text) {
  const auto begin = text.rfind('=') + 2;
  return std::stod(text.substr(begin, text.find("ms", begin) - begin));
}

// The signal's whole length is the duration the frame panel shows, to its one decimal.
TEST(FrameTiming, LengthIsTheShownDuration) {
  const struct {
    const char* content;
    int bitIndex;
    int settleIndex;
  } cases[] = {
      {"N12(A2h)", 0, 0}, {"N12(A2h)", 160, 100}, {"R600(1b)", 0, 0},   {"R600(1b)", 2547, 600},
      {"M3(101b)", 3, 7}, {"N1(1b)", 1234, 1},    {"R599(0b)", 999, 0}, {"", 0, 42}};
  for (const auto& c : cases) {
    frame::FrameSettings s;
    s.content = c.content;
    s.bitIndex = c.bitIndex;
    s.settleIndex = c.settleIndex;
    s.ask = true;
    const frame::EncodeResult shown =
        frame::encodeFrame(c.content, frame::itemText(ValueList::Bit, c.bitIndex), c.settleIndex);
    ASSERT_TRUE(shown.ok) << c.content;
    const KeyedSignal signal = keySignal(*keyedFrameOfSettings(s).frame);
    const double ms = static_cast<double>(signal.endNs()) / 1e6;
    EXPECT_NEAR(ms, shownMilliseconds(shown.durationText), 0.05 + 1e-9) << shown.durationText;
    EXPECT_EQ(frame::oneDecimalText(static_cast<float>(ms)),
              frame::oneDecimalText(static_cast<float>(shownMilliseconds(shown.durationText))))
        << shown.durationText;
  }
}

TEST(FrameTiming, RefusedSettingsGiveTheirMessage) {
  frame::FrameSettings s;
  s.bitIndex = 0;
  s.content = "N8(12h),N8(34h)";
  EXPECT_EQ(keyedFrameOfSettings(s).message, "Type missing (S, R, N, M or I)");
  s.content = "N8(12h)";
  s.bounce = true;
  s.bounceIndex = 1;
  // The refusal's first line; the next one says which bit duration would fit.
  EXPECT_EQ(keyedFrameOfSettings(s).message.substr(0, frame::kTimingMessage.size()),
            frame::kTimingMessage);
  EXPECT_FALSE(keyedFrameOfSettings(s).frame);
}

}  // namespace
}  // namespace sorvan::signal
