// Random contents and settings through the encoder and the frame record: nothing crashes, every
// accepted frame keeps the encoder's invariants, and every record built reads back as built.
// Seeds are fixed so a failure repeats.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace sorvan {
namespace {

using frame::ValueList;

// Builds 0 to 40 characters from field letters, digits, brackets, radix letters and stray symbols.
// Most results are malformed, which drives the encoder's refusal path. The result is empty when
// the length draws 0.
std::string randomContent(std::mt19937& rng) {
  static const std::string alphabet = "NMISR0123456789()bdh $x-+AFcf!";
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  std::string s;
  for (int i = length(rng); i > 0; --i) s += alphabet[pick(rng)];
  return s;
}

// A well-formed content of a few fields, so that many encodings succeed.
std::string randomFields(std::mt19937& rng) {
  static const char modes[] = {'N', 'M', 'I', 'S', 'R'};
  // Each field gets a mode letter, a width of 1 to 32 bits and a decimal value up to 4095. The
  // value is drawn without regard to the width.
  std::uniform_int_distribution<int> fields(1, 4), mode(0, 4), nbits(1, 32), value(0, 4095);
  std::string s;
  for (int i = fields(rng); i > 0; --i) {
    const char m = modes[mode(rng)];
    // R fields always get the fixed pattern 10b instead of a decimal value.
    if (m == 'R') {
      s += "R" + std::to_string(nbits(rng)) + "(10b)";
    } else {
      s += std::string(1, m) + std::to_string(nbits(rng)) + "(" + std::to_string(value(rng)) + "d)";
    }
  }
  return s;
}

// Draws evenly from 0 to itemCount - 1, so the index always names an existing item of the list.
int randomIndex(std::mt19937& rng, ValueList list) {
  return std::uniform_int_distribution<int>(0, frame::itemCount(list) - 1)(rng);
}

TEST(FrameRandomTest, EncoderNeverBreaksItsInvariants) {
  std::mt19937 rng(20261212);
  for (int i = 0; i < 20000; ++i) {
    // Odd rounds take free random text and even rounds take well-formed fields, so both refused
    // and accepted encodings are met.
    const std::string content = i % 2 ? randomContent(rng) : randomFields(rng);
    // The bit duration is passed as the item text "   20.0", with settle index 0.
    const auto r = frame::encodeFrame(content, "   20.0", 0);
    if (!r.ok) {
      // A refusal must come with a message. Nothing else is checked on it.
      EXPECT_FALSE(r.message.empty()) << content;
      continue;
    }
    ASSERT_LE(r.bitCount, frame::kMaxFrameBits) << content;
    EXPECT_EQ(static_cast<std::int64_t>(r.bitString.size()), r.bitCount) << content;
    // Two hex digits for each whole byte, rounded up: 12 bits give (12 + 7) / 8 * 2 = 4 digits.
    EXPECT_EQ(r.frameHex.size(), (r.bitString.size() + 7) / 8 * 2) << content;
    EXPECT_EQ(r.bitString.find_first_not_of("01"), std::string::npos) << content;
  }
}

TEST(FrameRandomTest, BuiltRecordsReadBackAsBuilt) {
  std::mt19937 rng(1252);
  int built = 0;
  for (int i = 0; i < 5000; ++i) {
    frame::FrameSettings s;
    s.name = "F" + std::to_string(i);
    s.content = randomFields(rng);
    s.bitIndex = randomIndex(rng, ValueList::Bit);
    s.settleIndex = randomIndex(rng, ValueList::Settle);
    s.fsk = rng() % 2;
    // ask is always the opposite of fsk, so exactly one modulation button is set.
    s.ask = !s.fsk;
    s.bounce = rng() % 4 == 0;
    s.jitter = rng() % 2;
    s.glitch = rng() % 4 == 0;
    s.bounceIndex = randomIndex(rng, ValueList::Bounce);
    s.jitterIndex = randomIndex(rng, ValueList::Jitter);
    s.glitchBitIndex = randomIndex(rng, ValueList::GlitchBit);
    s.glitchAfterIndex = randomIndex(rng, ValueList::GlitchAfter);
    s.glitchDuringIndex = randomIndex(rng, ValueList::GlitchDuring);

    const auto encoded =
        frame::encodeFrame(s.content, frame::itemText(ValueList::Bit, s.bitIndex), s.settleIndex);
    // Contents the encoder refuses are skipped; only frames that were encoded reach
    // buildFrameRecord.
    if (!encoded.ok) continue;
    const auto record = catalogue::buildFrameRecord(s, encoded.frameBits(), encoded.frameHex);
    // The builder can still refuse an encoded frame, for example on its timing check, and it must
    // then give a message.
    if (!record.ok) {
      EXPECT_FALSE(record.message.empty());
      continue;
    }
    ++built;
    // 30 parameter characters plus the frame hex, as in the worked example where hex "0A20" gives
    // 34.
    ASSERT_EQ(record.command.size(), 30 + encoded.frameHex.size()) << record.record;
    const auto view = catalogue::readFrameRecord(record.record);
    ASSERT_TRUE(view.ok()) << record.record << ": " << view.error;
    const frame::FrameSettings& back = view.settings;
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.content, s.content);
    EXPECT_EQ(back.bitIndex, s.bitIndex);
    EXPECT_EQ(back.settleIndex, s.settleIndex);
    EXPECT_EQ(back.fsk, s.fsk);
    EXPECT_EQ(back.ask, s.ask);
    EXPECT_EQ(back.bounce, s.bounce);
    EXPECT_EQ(back.jitter, s.jitter);
    EXPECT_EQ(back.glitch, s.glitch);
    EXPECT_EQ(back.bounceIndex, s.bounceIndex);
    EXPECT_EQ(back.jitterIndex, s.jitterIndex);
    EXPECT_EQ(back.glitchBitIndex, s.glitchBitIndex);
    EXPECT_EQ(back.glitchAfterIndex, s.glitchAfterIndex);
    EXPECT_EQ(back.glitchDuringIndex, s.glitchDuringIndex);
  }
  // Random parasites and bit durations refuse many frames. More than 1000 of the 5000 must still
  // be built for the read-back checks to count.
  EXPECT_GT(built, 1000);  // the settings above must mostly pass the timing check
}

}  // namespace
}  // namespace sorvan
