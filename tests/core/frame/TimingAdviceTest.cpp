/*
 * Checks timingFits, timingFix and timingAdvice against one another. timingFits tells whether a
 * bit index fits the bounce and glitch settings. timingFix finds the nearest bit index that fits.
 * timingAdvice writes the one-line advice naming the parasites and that duration. settingsOf
 * builds ASK settings with settle 0, switching bounce or glitch on only when their index is not
 * kNone. The advice is also checked as the second line of buildModuleCommand's timing refusal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/frame/ModuleCommand.h"
#include "core/frame/TimingAdvice.h"
#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

constexpr int kNone = -1;

// kNone switches bounce or glitch off and zeroes that parasite's indexes. glitchDuring is used
// only while a glitch is on.
FrameSettings settingsOf(int bitIndex, int bounceIndex, int glitchAfter, int glitchDuring) {
  FrameSettings s;
  s.bitIndex = bitIndex;
  s.settleIndex = 0;
  s.ask = true;
  s.bounce = bounceIndex != kNone;
  s.bounceIndex = s.bounce ? bounceIndex : 0;
  s.glitch = glitchAfter != kNone;
  s.glitchAfterIndex = s.glitch ? glitchAfter : 0;
  s.glitchDuringIndex = s.glitch ? glitchDuring : 0;
  return s;
}

TEST(TimingAdvice, NamesTheSettingsAndTheBitDurationThatFits) {
  struct Case {
    int bit, bounce, after, during;
    const char* line;
  };
  const Case cases[] = {
      // A new frame at 20.0 us that kept the previous panel's bounce, glitch unchecked.
      {0, 5, kNone, 0,
       "The bit duration (20.0\xB5s) is too short with bounce 4.0\xB5s; the shortest that fits "
       "is 29.6\xB5s."},
      {0, 1, kNone, 0,
       "The bit duration (20.0\xB5s) is too short with bounce 1.6\xB5s; the shortest that fits "
       "is 20.8\xB5s."},
      {0, kNone, 1, 0,
       "The bit duration (20.0\xB5s) is too short with a glitch after 7.0\xB5s during 1.0\xB5s; "
       "the shortest that fits is 20.6\xB5s."},
      {0, 1, 1, 0,
       "The bit duration (20.0\xB5s) is too short with bounce 1.6\xB5s and a glitch after "
       "7.0\xB5s during 1.0\xB5s; the shortest that fits is 21.8\xB5s."},
      {0, 164, 255, 254,
       "The bit duration (20.0\xB5s) is too short with bounce 99.4\xB5s and a glitch after "
       "261.0\xB5s during 153.4\xB5s; the shortest that fits is 623.8\xB5s."},
      // Without a glitch the check has gaps: 25.2 us fits bounce 2.8 us, 26.0 us does not.
      {30, 3, kNone, 0,
       "The bit duration (26.0\xB5s) is too short with bounce 2.8\xB5s; the next longer one "
       "that fits is 26.2\xB5s."},
      {3304, kNone, kNone, 0,
       "The bit duration (680.8\xB5s) is too long with no bounce or glitch; the longest that "
       "fits is 530.4\xB5s."},
      {2548, kNone, kNone, 0,
       "The bit duration (529.6\xB5s) is too long with no bounce or glitch; the next shorter "
       "one that fits is 529.4\xB5s."},
      {3304, kNone, 0, 0,
       "The bit duration (680.8\xB5s) is too long with a glitch after 6.0\xB5s during "
       "1.0\xB5s; the longest that fits is 275.4\xB5s."},
  };
  // The cases at the list's ends (bit indexes 0 and 3304) expect "the shortest" or "the longest
  // that fits". The cases inside the list (30 and 2548) expect "the next longer" or "the next
  // shorter one".
  for (const Case& c : cases) {
    const FrameSettings s = settingsOf(c.bit, c.bounce, c.after, c.during);
    SCOPED_TRACE(itemText(ValueList::Bit, c.bit));
    // The bit index is passed apart from the settings, so other durations can be tried against the
    // same parasites.
    EXPECT_FALSE(timingFits(s, c.bit));
    EXPECT_EQ(timingAdvice(s), c.line);
  }
}

// Whatever the bounce, the suggestion fits and nothing between it and the refused bit does.
TEST(TimingAdvice, TheSuggestionIsTheNearestThatFits) {
  // Every bounce item, without a glitch, is tried at a few bit indexes, from the first to the
  // last.
  for (int bounce = 0; bounce < itemCount(ValueList::Bounce); ++bounce) {
    for (int bit : {0, 30, 500, 2548, 3304}) {
      const FrameSettings s = settingsOf(bit, bounce, kNone, 0);
      const std::optional<TimingFix> fix = timingFix(s);
      // No fix is offered only when the timing already fits.
      if (!fix) {
        EXPECT_TRUE(timingFits(s, bit));
        continue;
      }
      ASSERT_TRUE(fix->bitIndex) << bounce << " " << bit;
      EXPECT_TRUE(timingFits(s, *fix->bitIndex));
      // bitTooShort must agree with the direction of the suggestion: a larger index when the bit
      // was too short.
      EXPECT_EQ(*fix->bitIndex > bit, fix->bitTooShort);
      const int step = fix->bitTooShort ? 1 : -1;
      // Walks from bit + step up to the suggestion, without including it, and every index in
      // between must fail.
      for (int between = bit + step; between != *fix->bitIndex; between += step) {
        EXPECT_FALSE(timingFits(s, between)) << bounce << " " << bit << " " << between;
      }
    }
  }
}

TEST(TimingAdvice, NothingToSayWhenTheTimingFits) {
  EXPECT_EQ(timingAdvice(settingsOf(0, kNone, kNone, 0)), "");
  // 52.0 us (index 160) with a glitch after 6.0 us during 1.0 us fits, so there is no advice.
  EXPECT_EQ(timingAdvice(settingsOf(160, kNone, 0, 0)), "");
  EXPECT_FALSE(timingFix(settingsOf(kNone, 5, kNone, 0)));  // no bit duration chosen
}

// The refusal keeps its first line; the advice is the second.
TEST(TimingAdvice, FollowsTheRefusalMessage) {
  // The bit count and hex are passed directly. The refusal comes from the 4.0 us bounce at 20.0
  // us, as in the first advice case.
  const ModuleCommandResult r = buildModuleCommand(settingsOf(0, 5, kNone, 0), 8, "00");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message,
            std::string(kTimingMessage) + "\n" + timingAdvice(settingsOf(0, 5, kNone, 0)));
}

}  // namespace
}  // namespace sorvan::frame
