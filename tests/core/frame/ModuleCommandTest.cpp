/*
 * Checks buildModuleCommand, which turns frame settings, the frame's bit count and its hex into
 * the hex command text. Covered cases are worked examples, the empty and the longest frame, the
 * settle word digits, the timing refusal, codes too wide for their byte, and indexes no list
 * holds. commandFor encodes the content first, so the bit count and hex always match the settings.
 * computeFrameParameters and layOutModuleCommand are also called directly, to show that the layout
 * alone refuses values that fit no field.
 */
#include <gtest/gtest.h>

#include "core/frame/FrameEncoder.h"
#include "core/frame/ModuleCommand.h"
#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

// Encodes with the item text of the bit index, then builds the command from the encoded bit count
// and hex. A failed encoding is reported, but the build still runs.
ModuleCommandResult commandFor(const FrameSettings& s) {
  const EncodeResult e =
      encodeFrame(s.content, itemText(ValueList::Bit, s.bitIndex), s.settleIndex);
  EXPECT_TRUE(e.ok) << e.message;
  return buildModuleCommand(s, e.frameBits(), e.frameHex);
}

FrameSettings example1() {
  FrameSettings s;
  s.content = "N12(A2h)";
  s.bitIndex = 0;
  s.settleIndex = 0;
  s.ask = true;
  return s;
}

TEST(ModuleCommand, WorkedExamples) {
  // 30 parameter characters followed by the 12-bit frame's hex "0A20".
  EXPECT_EQ(commandFor(example1()).text, "0E02010101030100000001000003020A20");

  FrameSettings s = example1();
  s.bitIndex = 160;
  s.settleIndex = 100;
  s.ask = false;
  s.fsk = true;
  s.glitch = true;
  s.glitchBitIndex = 9;
  // The settle index 100 appears as 100 * 100 + 257 = 10257 = 0x2811 in characters 4 to 7.
  EXPECT_EQ(commandFor(s).text, "0E0D281101030101010001200003020A20");
}

TEST(ModuleCommand, EmptyAndFullFrames) {
  FrameSettings s = example1();
  s.content = "";
  const std::string empty = commandFor(s).text;
  // An empty content leaves only the 30 parameter characters.
  EXPECT_EQ(empty.size(), 30u);
  EXPECT_EQ(empty.substr(8, 4), "0007");
  // The two digits at 28 follow the frame's byte count: 00 here, 02 for the 12 bits of example1,
  // and 4B = 75 for 600 bits.
  EXPECT_EQ(empty.substr(28, 2), "00");

  s.content = "R600(1b)";
  const std::string full = commandFor(s).text;
  EXPECT_EQ(full.size(), 180u);
  EXPECT_EQ(full.substr(8, 4), "4A07");
  EXPECT_EQ(full.substr(28, 2), "4B");
  // 600 one bits make 75 bytes, which is 150 F digits after the 30 parameter characters: 180
  // characters in all.
  EXPECT_EQ(full.substr(30), std::string(150, 'F'));
}

TEST(ModuleCommand, SettleWordDigits) {
  FrameSettings s = example1();
  s.settleIndex = 600;
  const std::string text = commandFor(s).text;
  // 600 * 100 + 257 = 60257 = 0xEB61.
  EXPECT_EQ(text.substr(4, 4), "EB61");
  EXPECT_EQ(text.substr(2, 2), "06");
  s.settleIndex = 0;
  // 0 * 100 + 257 = 257 = 0x0101.
  EXPECT_EQ(commandFor(s).text.substr(2, 6), "020101");
}

TEST(ModuleCommand, TimingRefusal) {
  FrameSettings s = example1();
  s.bitIndex = 2548;  // 529.6 us
  const ModuleCommandResult r = commandFor(s);
  EXPECT_FALSE(r.ok);
  // A timing refusal leaves the text empty. The advice suggests the next shorter duration that
  // fits.
  EXPECT_EQ(r.text, "");
  EXPECT_EQ(r.message,
            "Time after glitch must be > 13\xB5s and < 260\xB5s\n"
            "The bit duration (529.6\xB5s) is too long with no bounce or glitch; the next "
            "shorter one that fits is 529.4\xB5s.");
}

// Codes wider than their byte would shift the rest of the command: refused instead.
TEST(ModuleCommand, CodesBeyondOneByteAreRefused) {
  FrameSettings noGlitch = example1();
  noGlitch.bitIndex = 3304;  // afterCode = 330 without a glitch
  noGlitch.bounce = true;
  noGlitch.bounceIndex = 164;
  ModuleCommandResult r = commandFor(noGlitch);
  EXPECT_FALSE(r.ok);
  // The computed parameters are kept in the result even though the command is refused.
  EXPECT_EQ(r.parameters.afterCode, 330);
  EXPECT_EQ(r.message, "Frame parameter out of range: after code 330 (0 to 255)");

  FrameSettings longGlitch = example1();
  longGlitch.bitIndex = 2000;
  longGlitch.glitch = true;
  longGlitch.glitchDuringIndex = 255;  // 154.0 us: duringCode 256
  r = commandFor(longGlitch);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Frame parameter out of range: during code 256 (0 to 255)");

  // One item narrower, the during code is 255. It fits its byte and appears as FF at characters 20
  // and 21.
  longGlitch.glitchDuringIndex = 254;
  r = commandFor(longGlitch);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.text.substr(20, 2), "FF");
  // 30 parameter characters plus the 4 hex digits of the 12-bit frame.
  EXPECT_EQ(r.text.size(), 30u + 4u);
}

TEST(ModuleCommand, SwitchedOnParasiteNeedsASelection) {
  FrameSettings s = example1();
  s.bounceIndex = -1;  // unused while bounce is off
  EXPECT_TRUE(commandFor(s).ok);
  s.bounce = true;
  EXPECT_EQ(commandFor(s).message, "No item selected in the bounce list");
  FrameSettings noBit = example1();
  noBit.bitIndex = -1;
  // Called with bit count 12 and hex "0A20" directly, since itemText gives "" for index -1.
  EXPECT_EQ(buildModuleCommand(noBit, 12, "0A20").message,
            "No item selected in the bit duration list");
}

// Indexes no list holds (a remote command, a caller's slip) are refused, never computed with:
// the settle word S * 100 + 257 overflows for a large S, and so would the other sums.
TEST(ModuleCommand, IndexesOutsideTheirListsAreRefusedWithoutOverflow) {
  struct Case {
    // Pointers to members let one table set any index field and, when box is not null, switch on
    // that index's parasite.
    int FrameSettings::*index;
    bool FrameSettings::*box;
    int value;
    const char* message;
  };
  const Case cases[] = {
      {&FrameSettings::settleIndex, nullptr, 601, "No item selected in the settle time list"},
      {&FrameSettings::settleIndex, nullptr, INT32_MAX, "No item selected in the settle time list"},
      {&FrameSettings::bitIndex, nullptr, INT32_MAX, "No item selected in the bit duration list"},
      {&FrameSettings::bounceIndex, &FrameSettings::bounce, INT32_MAX,
       "No item selected in the bounce list"},
      {&FrameSettings::glitchDuringIndex, &FrameSettings::glitch, INT32_MAX,
       "No item selected in the glitch width list"},
      {&FrameSettings::jitterIndex, &FrameSettings::jitter, INT32_MIN,
       "No item selected in the jitter list"},
  };
  for (const Case& c : cases) {
    FrameSettings s = example1();
    s.*c.index = c.value;
    // The settle and bit cases have no switch, so their box is nullptr.
    if (c.box) s.*c.box = true;
    const ModuleCommandResult r = buildModuleCommand(s, 12, "0A20");
    EXPECT_FALSE(r.ok) << c.message << " " << c.value;
    EXPECT_EQ(r.message, c.message) << c.value;
    // Computed directly, the parameters stay defined (the sanitizer build checks), and the
    // layout refuses the extreme ones, which fit no field.
    const bool extreme = c.value == INT32_MAX || c.value == INT32_MIN;
    // INT32_MIN and INT32_MAX fit no field, so the layout must refuse them, while 601 still lays
    // out.
    EXPECT_EQ(layOutModuleCommand(computeFrameParameters(s, 12, "0A20"), "0A20").ok, !extreme)
        << c.message << " " << c.value;
  }
}

}  // namespace
}  // namespace sorvan::frame
