/*
 * Checks the VCD text written for a keyed signal by reading it back with a test reader and
 * comparing each variable's value changes with the keyed lines. glitchedFrame builds one FSK frame
 * with a settle time, a glitch and bounce. changesOf and binary turn the expected edges and bit
 * numbers into the change lists the reader yields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal/KeyedSignal.h"
#include "core/signal/ParasiteEdges.h"
#include "core/signal/SettingsKeying.h"
#include "core/signal/VcdWriter.h"
#include "support/VcdReader.h"

namespace sorvan::signal {
namespace {

using Changes = std::vector<std::pair<std::int64_t, std::string>>;

KeyedSignal glitchedFrame() {
  frame::FrameSettings s;
  s.content = "N12(A2h) M3(101b)";
  s.bitIndex = 160;
  s.settleIndex = 3;
  s.fsk = true;
  s.glitch = true;
  s.glitchBitIndex = 9;
  s.bounce = true;
  s.bounceIndex = 2;
  return keySignal(*keyedFrameOfSettings(s).frame);
}

// The initial value at 0, then one change per edge.
Changes changesOf(const std::vector<Edge>& edges) {
  // An edge at time 0 is skipped in the loop because the initial value already carries it. For ASK
  // rising at 20000 and falling at 40000, this gives {0,"0"}, {20000,"1"}, {40000,"0"}.
  Changes changes{{0, levelAt(edges, 0) ? "1" : "0"}};
  for (const Edge& e : edges) {
    if (e.timeNs > 0) changes.emplace_back(e.timeNs, e.level ? "1" : "0");
  }
  return changes;
}

std::string binary(int value) {
  std::string digits;
  // Digits are built from the lowest up: 5 gives "1", then "01", then "101". Zero and negative
  // values skip the loop and give "0".
  for (; value > 0; value /= 2) digits.insert(digits.begin(), static_cast<char>('0' + value % 2));
  return digits.empty() ? "0" : digits;
}

TEST(Vcd, ReadsBackAsTheKeyedLines) {
  const KeyedSignal s = glitchedFrame();
  const testing::VcdDump dump = testing::readVcd(vcdOf(s, "Glitched $end frame\xE9"));
  ASSERT_EQ(dump.error, "");
  EXPECT_EQ(dump.timescale, "1 ns");
  ASSERT_EQ(dump.variables.size(), 3u);
  EXPECT_EQ(dump.changes.at("FSK"), changesOf(edgesWithParasites(s, Line::Fsk)));
  EXPECT_EQ(dump.changes.at("ASK"), changesOf(edgesWithParasites(s, Line::Ask)));
  // bit_index reads as unknown ("bx") before the first bit starts and again from the frame's end.
  Changes bits{{0, "bx"}};
  for (int i = 0; i < s.frame.bitCount(); ++i) bits.emplace_back(s.bitStartNs(i), "b" + binary(i));
  bits.emplace_back(s.endNs(), "bx");
  EXPECT_EQ(dump.changes.at("bit_index"), bits);
}

TEST(Vcd, HeaderAsViewersExpectIt) {
  const std::string text = vcdOf(glitchedFrame(), "Glitched $end frame\xE9");
  // The title's '$' and its last non-ASCII byte both come out as '_' in the $comment line.
  EXPECT_EQ(text.substr(0, text.find("$version")),
            "$comment Glitched _end frame_: 18 bits, FSK modulation $end\n");
  // At 300000 ns the settle time ends: FSK falls, ASK rises and bit 0 starts, all in one time
  // step.
  EXPECT_NE(text.find("$timescale 1 ns $end\n$scope module dovo $end\n"
                      "$var wire 1 ! FSK $end\n$var wire 1 \" ASK $end\n"
                      "$var reg 10 % bit_index $end\n$upscope $end\n$enddefinitions $end\n"
                      "#0\n$dumpvars\n1!\n0\"\nbx %\n$end\n#300000\n0!\n1\"\nb0 %\n"),
            std::string::npos)
      << text;
}

TEST(Vcd, FrameStartingWithItsBitsHasTheFirstBitAtZero) {
  frame::FrameSettings s;
  s.content = "N2(1b)";
  s.bitIndex = 0;
  s.settleIndex = 0;
  s.ask = true;
  const testing::VcdDump dump =
      testing::readVcd(vcdOf(keySignal(*keyedFrameOfSettings(s).frame), ""));
  ASSERT_EQ(dump.error, "");
  // With no settle time, bit 0 starts at 0, so the initial value is b0 and not bx.
  EXPECT_EQ(dump.changes.at("bit_index"), (Changes{{0, "b0"}, {20000, "b1"}, {40000, "bx"}}));
  EXPECT_EQ(dump.changes.at("ASK"), (Changes{{0, "0"}, {20000, "1"}, {40000, "0"}}));
}

}  // namespace
}  // namespace sorvan::signal
