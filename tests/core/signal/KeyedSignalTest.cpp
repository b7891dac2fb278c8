#include <gtest/gtest.h>

#include "core/frame/FrameSettings.h"
#include "core/signal/KeyedSignal.h"
#include "core/signal/ParasiteEdges.h"
#include "core/signal/SettingsKeying.h"

namespace sorvan::signal {
namespace {

using Edges = std::vector<Edge>;

KeyedSignal signalOf(const frame::FrameSettings& s) {
  const SettingsKeying keying = keyedFrameOfSettings(s);
  EXPECT_TRUE(keying.frame) << keying.message;
  return keySignal(keying.frame.value_or(KeyedFrame{}));
}

frame::FrameSettings settings(const char* content, int bitIndex, int settleIndex, bool fsk) {
  frame::FrameSettings s;
  s.content = content;
  s.bitIndex = bitIndex;
  s.settleIndex = settleIndex;
  s.fsk = fsk;
  s.ask = !fsk;
  return s;
}

// 000010100010 at 20.0 us, no settle time: the ASK line carries the bits under FSK held high.
TEST(KeyedSignal, AskModulationWithoutSettle) {
  const KeyedSignal s = signalOf(settings("N12(A2h)", 0, 0, false));
  EXPECT_EQ(s.fsk, (Edges{{0, true}, {240000, false}}));
  EXPECT_EQ(s.ask, (Edges{{80000, true},
                          {100000, false},
                          {120000, true},
                          {140000, false},
                          {200000, true},
                          {220000, false}}));
  EXPECT_TRUE(s.marks.empty());
  EXPECT_EQ(s.endNs(), 240000);
}

// FSK modulation: FSK rises first, ASK rises after the settle time while FSK carries the bits,
// and both fall together. 52.0 us, settle 10.0 ms, glitch on bit 9 after 6.0 us for 1.0 us.
TEST(KeyedSignal, FskModulationWithSettleAndGlitch) {
  frame::FrameSettings in = settings("N12(A2h)", 160, 100, true);
  in.glitch = true;
  in.glitchBitIndex = 9;
  const KeyedSignal s = signalOf(in);
  const std::int64_t d = 10'000'000;
  EXPECT_EQ(s.fsk, (Edges{{0, true},
                          {d, false},
                          {d + 4 * 52000, true},
                          {d + 5 * 52000, false},
                          {d + 6 * 52000, true},
                          {d + 7 * 52000, false},
                          {d + 10 * 52000, true},
                          {d + 11 * 52000, false}}));
  EXPECT_EQ(s.ask, (Edges{{d, true}, {d + 12 * 52000, false}}));
  const std::int64_t glitch = d + 9 * 52000 + 6000;
  EXPECT_EQ(s.marks,
            (std::vector<ParasiteMark>{{ParasiteKind::Glitch, Line::Fsk, glitch, glitch + 1000}}));
  // Bit 9 is low: the glitch is one high pulse on the FSK line.
  const Edges keyed = edgesWithParasites(s, Line::Fsk);
  EXPECT_EQ(keyed.size(), s.fsk.size() + 2);
  EXPECT_TRUE(levelAt(keyed, glitch));
  EXPECT_FALSE(levelAt(keyed, glitch + 1000));
  EXPECT_EQ(edgesWithParasites(s, Line::Ask), s.ask);
}

// 0101 at 40.0 us under ASK, bounce 1.6 us, jitter 3 us: every data edge bounces back for B
// after B, every falling one has its +-J window.
TEST(KeyedSignal, BounceAtEveryEdgeAndJitterAroundFallingEdges) {
  frame::FrameSettings in = settings("N4(5h)", 100, 0, false);
  in.bounce = true;
  in.bounceIndex = 1;
  in.jitter = true;
  in.jitterIndex = 3;
  const KeyedSignal s = signalOf(in);
  EXPECT_EQ(s.ask, (Edges{{40000, true}, {80000, false}, {120000, true}, {160000, false}}));
  std::vector<ParasiteMark> expected;
  for (const Edge& e : s.ask) {
    expected.push_back({ParasiteKind::Bounce, Line::Ask, e.timeNs, e.timeNs + 3200});
  }
  for (std::int64_t fall : {80000, 160000}) {
    expected.push_back({ParasiteKind::Jitter, Line::Ask, fall - 3000, fall + 3000});
  }
  EXPECT_EQ(s.marks, expected);
  Edges keyed;
  for (const Edge& e : s.ask) {
    keyed.push_back(e);
    keyed.push_back({e.timeNs + 1600, !e.level});
    keyed.push_back({e.timeNs + 3200, e.level});
  }
  EXPECT_EQ(edgesWithParasites(s, Line::Ask), keyed);
}

TEST(KeyedSignal, FrameOfSettleTimeOnly) {
  const KeyedSignal fsk = signalOf(settings("", 0, 5, true));
  EXPECT_EQ(fsk.fsk, (Edges{{0, true}, {500000, false}}));
  EXPECT_TRUE(fsk.ask.empty());
  const KeyedSignal nothing = signalOf(settings("", 0, 0, false));
  EXPECT_TRUE(nothing.fsk.empty());
  EXPECT_TRUE(nothing.ask.empty());
}

// A glitch on a bit the frame does not have keys nothing.
TEST(KeyedSignal, GlitchBeyondTheLastBitLeavesNoMark) {
  frame::FrameSettings in = settings("N4(5h)", 0, 0, false);
  in.glitch = true;
  in.glitchBitIndex = 4;
  EXPECT_TRUE(signalOf(in).marks.empty());
}

TEST(KeyedSignal, BitAtTime) {
  const KeyedSignal s = signalOf(settings("N4(5h)", 0, 1, false));
  const struct {
    std::int64_t time;
    int bit;
  } cases[] = {{-1, -1},    {0, -1},     {99999, -1}, {100000, 0},
               {119999, 0}, {120000, 1}, {179999, 3}, {180000, -1}};
  for (const auto& c : cases) EXPECT_EQ(s.bitAt(c.time), c.bit) << c.time;
}

}  // namespace
}  // namespace sorvan::signal
