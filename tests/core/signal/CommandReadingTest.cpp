/*
 * Tests readCommand, which turns the bytes of a module command into a KeyedFrame (flags,
 * modulation, settle time, bit period, bits and parasite timings) or into an error text. One
 * worked command is checked field by field. Commands built by buildModuleCommand from varied
 * settings must read back equal to keyedFrameOfSettings for the same settings. Malformed commands
 * must give their exact error, and traceLineOf must print a frame as one key=value line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame/FrameEncoder.h"
#include "core/frame/ModuleCommand.h"
#include "core/frame/ValueLists.h"
#include "core/signal/CommandReading.h"
#include "core/signal/SettingsKeying.h"
#include "core/signal/TraceLine.h"
#include "core/text/IntText.h"

namespace sorvan::signal {
namespace {

// Reads pairs of hex digits; an odd last character is dropped, so "0E0" gives the single byte 0E.
std::vector<std::uint8_t> bytesOf(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(text::hexDigitValue(hex[i]) * 16 +
                                              text::hexDigitValue(hex[i + 1])));
  }
  return bytes;
}

TEST(CommandReading, WorkedExampleWithSettleAndGlitch) {
  const CommandReading r = readCommand(bytesOf("0E0D281101030101010001200003020A20"));
  // The ASSERT keeps *r.frame from being read when parsing failed, and prints the error.
  ASSERT_TRUE(r.frame) << r.error;
  const KeyedFrame& f = *r.frame;
  EXPECT_EQ(f.flags, 0x0D);
  EXPECT_EQ(f.modulation, Modulation::Fsk);
  EXPECT_EQ(f.settleNs, 10'000'000);
  EXPECT_EQ(f.bitPeriodNs, 52000);
  EXPECT_EQ(f.bits, "000010100010");
  EXPECT_EQ(f.bounceNs, 0);
  EXPECT_EQ(f.jitterNs, 0);
  EXPECT_EQ(f.glitchBit, 9);
  EXPECT_EQ(f.glitchAfterNs, 6000);
  EXPECT_EQ(f.glitchWidthNs, 1000);
}

// What the command carries reads back as the frame its settings give, parasites and all.
TEST(CommandReading, CommandsReadBackAsTheirSettings) {
  // The six variants mix both modulations, parasites on and off, bit indexes 300 to 785 and settle
  // indexes 0 to 185; variant 4 has empty content.
  for (int variant = 0; variant < 6; ++variant) {
    frame::FrameSettings s;
    s.content = variant % 2 == 0 ? "N3(111b) S6(2Ch) R40(1b)" : "R300(10b)";
    s.content = variant == 4 ? "" : s.content;
    s.bitIndex = 300 + 97 * variant;
    s.settleIndex = 37 * variant;
    s.fsk = variant % 3 == 0;
    s.ask = !s.fsk;
    s.bounce = variant >= 2;
    s.bounceIndex = variant;
    s.jitter = variant % 2 == 1;
    s.jitterIndex = 11 * variant;
    s.glitch = variant != 3;
    s.glitchBitIndex = 13 * variant;
    s.glitchAfterIndex = 9 * variant;
    s.glitchDuringIndex = 4 * variant;
    const frame::EncodeResult e = frame::encodeFrame(
        s.content, frame::itemText(frame::ValueList::Bit, s.bitIndex), s.settleIndex);
    const frame::ModuleCommandResult command =
        frame::buildModuleCommand(s, e.frameBits(), e.frameHex);
    ASSERT_TRUE(command.ok) << variant << command.message;
    const CommandReading r = readCommand(bytesOf(command.text));
    ASSERT_TRUE(r.frame) << r.error;
    // The command path and the direct path from the settings must give equal frames.
    EXPECT_EQ(*r.frame, *keyedFrameOfSettings(s).frame) << variant;
  }
}

TEST(CommandReading, MalformedCommandsAreRefused) {
  const struct {
    const char* hex;
    const char* error;
  } cases[] = {
      {"0E020101010301000000010000030", "shorter than its header"},
      {"0F02010101030100000001000003020A20", "does not start with 0E"},
      {"0E02010101030100000001000003020A", "data bytes do not match their count"},
      {"0E02010101030100000001000003020A2000", "data bytes do not match their count"},
      {"0E02010102030100000001000003020A20", "last bit outside the data bytes"},
      {"0E02010101080100000001000003020A20", "last bit outside the data bytes"},
      {"0E020101000001000000010000030000", "data bytes do not match their count"},
      {"0E0201010000010000000100000300", "last bit outside the data bytes"},
  };
  for (const auto& c : cases) {
    const CommandReading r = readCommand(bytesOf(c.hex));
    EXPECT_FALSE(r.frame) << c.hex;
    EXPECT_EQ(r.error, c.error) << c.hex;
  }
  // A command with no bits is accepted and reads as a zero-bit frame.
  const CommandReading empty = readCommand(bytesOf("0E0201010007010000000100000300"));
  ASSERT_TRUE(empty.frame);
  EXPECT_EQ(empty.frame->bitCount(), 0);
}

TEST(CommandReading, TraceLines) {
  EXPECT_EQ(traceLineOf(*readCommand(bytesOf("0E0D281101030101010001200003020A20")).frame),
            "flags=0D modulation=FSK settle_ns=10000000 bit_period_ns=52000 bit_count=12 "
            "bits=000010100010 bounce_ns=0 jitter_ns=0 glitch_bit=9 glitch_after_ns=6000 "
            "glitch_ns=1000");
  // Without a glitch the trace prints glitch_bit=none, and flags are shown as two hex digits.
  EXPECT_EQ(traceLineOf(*readCommand(bytesOf("0E0201010007010000000100000300")).frame),
            "flags=02 modulation=ASK settle_ns=0 bit_period_ns=20000 bit_count=0 bits= "
            "bounce_ns=0 jitter_ns=0 glitch_bit=none glitch_after_ns=0 glitch_ns=0");
}

}  // namespace
}  // namespace sorvan::signal
