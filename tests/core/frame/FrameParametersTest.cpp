/*
 * Checks computeFrameParameters, which derives command words from the frame settings, the bit
 * count and the frame hex. It also checks checkTiming, which returns a message when the timing
 * cannot work and nothing otherwise. The plain helper selects a bit item with settle index 0 and
 * the ask button on, and leaves bounce, glitch, jitter and FSK off.
 */
#include <gtest/gtest.h>

#include "core/frame/FrameParameters.h"
#include "core/frame/ModuleCommand.h"
#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

FrameSettings plain(int bitIndex) {
  FrameSettings s;
  s.bitIndex = bitIndex;
  s.settleIndex = 0;
  s.ask = true;
  return s;
}

// Without bounce and glitch, R = P + 2 - 5 * (P div 10): accepted up to 529.4 us, refused at
// 529.6 and 529.8, accepted from 530.0 to 530.4, refused from 530.6 on.
TEST(FrameParameters, TimingBoundaryOverTheWholeBitList) {
  // Bit item p shows 20.0 + 0.2 * p us, so item 2547 is 529.4 and item 2553 is 530.6. Every item
  // in the list is checked against the boundary stated above.
  for (int p = 0; p < itemCount(ValueList::Bit); ++p) {
    const bool accepted = p <= 2547 || (p >= 2550 && p <= 2552);
    const auto check = checkTiming(computeFrameParameters(plain(p), 8, "00"));
    EXPECT_EQ(!check.has_value(), accepted) << itemText(ValueList::Bit, p);
  }
  EXPECT_EQ(itemText(ValueList::Bit, 2547), "  529.4");
  EXPECT_EQ(itemText(ValueList::Bit, 2553), "  530.6");
  EXPECT_EQ(checkTiming(computeFrameParameters(plain(2548), 8, "00")),
            "Time after glitch must be > 13\xB5s and < 260\xB5s");
}

TEST(FrameParameters, ShortestBitWithoutParasites) {
  const FrameParameters p = computeFrameParameters(plain(0), 12, "0A20");
  EXPECT_EQ(p.flags, 2);
  // settleWord is 257 plus 100 times the settle index: 0 gives 257, 100 gives 10257 and 600 gives
  // 60257.
  EXPECT_EQ(p.settleWord, 257);
  // Bit item 0 gives R = 0 + 2 - 0 = 2.
  EXPECT_EQ(p.remaining, 2);
  EXPECT_EQ(p.tailCount, 0);
  EXPECT_EQ(p.tailMask, 3);
  EXPECT_EQ(p.afterCode, 0);
  EXPECT_EQ(p.duringCode, 1);
  EXPECT_EQ(p.bounceCode, 1);
  EXPECT_EQ(p.dataCount, 2);
  EXPECT_FALSE(checkTiming(p));
}

TEST(FrameParameters, ParasitesThatLeaveNoTimeAreRefused) {
  FrameSettings bounce = plain(0);
  bounce.bounce = true;
  bounce.bounceIndex = 1;
  // Bounce at index 1 drives the remaining time to -4, so checkTiming returns a message.
  EXPECT_EQ(computeFrameParameters(bounce, 8, "00").remaining, -4);
  EXPECT_TRUE(checkTiming(computeFrameParameters(bounce, 8, "00")));

  FrameSettings glitch = plain(0);
  glitch.glitch = true;
  glitch.glitchAfterIndex = 1;
  EXPECT_EQ(computeFrameParameters(glitch, 8, "00").remaining, -3);
  EXPECT_TRUE(checkTiming(computeFrameParameters(glitch, 8, "00")));
}

TEST(FrameParameters, GlitchFskAndSettle) {
  FrameSettings s;
  s.bitIndex = 160;
  s.settleIndex = 100;
  s.fsk = true;
  s.glitch = true;
  s.glitchBitIndex = 9;
  const FrameParameters p = computeFrameParameters(s, 12, "0A20");
  EXPECT_EQ(p.flags, 13);
  EXPECT_EQ(p.settleWord, 10257);
  EXPECT_EQ(p.glitchBitWord, 0x0101);
  EXPECT_EQ(p.afterCode, 0);
  EXPECT_EQ(p.duringCode, 1);
  EXPECT_EQ(p.remaining, 162);
  EXPECT_EQ(p.tailCount, 32);
  EXPECT_EQ(p.tailMask, 3);
  EXPECT_EQ(p.jitterCode, 0);
}

TEST(FrameParameters, FlagsAndSettle) {
  FrameSettings s = plain(0);
  s.ask = false;  // neither button: the ASK bit
  s.settleIndex = 600;
  s.bounce = true;
  s.jitter = true;
  s.jitterIndex = 7;
  const FrameParameters p = computeFrameParameters(s, 8, "00");
  EXPECT_EQ(p.flags, 2 + 4 + 16);
  EXPECT_EQ(p.settleWord, 60257);
  EXPECT_EQ(p.jitterCode, 7);

  s.settleIndex = -1;  // no selection counts as 0.0 ms
  EXPECT_EQ(computeFrameParameters(s, 8, "00").settleWord, 257);
  // Without a settle selection, the 4 flag, which settle 600 set above, is cleared.
  EXPECT_EQ(computeFrameParameters(s, 8, "00").flags & 4, 0);
}

TEST(FrameParameters, BitWords) {
  struct Case {
    int n;
    int lastBitWord;
  };
  for (const Case& c :
       {Case{0, 0x0007}, Case{1, 0x0000}, Case{8, 0x0007}, Case{9, 0x0100}, Case{600, 0x4A07}}) {
    EXPECT_EQ(computeFrameParameters(plain(0), c.n, "").lastBitWord, c.lastBitWord) << c.n;
  }
  FrameSettings s = plain(0);
  s.glitch = true;
  s.glitchBitIndex = 599;
  // Glitch bit index 599 is the last of 600 bits, and it gives the same word as the last bit.
  EXPECT_EQ(computeFrameParameters(s, 600, "").glitchBitWord, 0x4A07);
}

TEST(FrameParameters, TailMaskFollowsTheLeftoverUnits) {
  // R = P + 2 - 5 * (P div 10) for P < 10 is P + 2.
  const int masks[] = {0, 1, 3, 7, 15};
  for (int p = 3; p < 8; ++p) {
    // For p = 4, R = 6 and 6 mod 5 = 1, so the mask is 1. Each mask has (R mod 5) low bits set.
    EXPECT_EQ(computeFrameParameters(plain(p), 8, "00").tailMask, masks[(p + 2) % 5]) << p;
  }
}

}  // namespace
}  // namespace sorvan::frame
