/*
 * Checks encodeFrame, which turns field text such as N12(A2h) into a bit string, packed hex, a bit
 * count against the 600-bit limit and a duration. The duration comes from the chosen bit item and
 * settle index. Each field is a type letter, a bit count and a parenthesised value with basis b, d
 * or h. The tests cover worked encodings, duration rounding, each syntax refusal, too-long frames
 * that still report their true count, and the helpers toBinaryText and bitsToHex.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

// Bit-duration item text as the Bit list shows it. 12 bits at 20.0 us give 0.24 ms, shown as
// 0.2ms.
const std::string k20us = "   20.0";

struct Example {
  std::string content;
  std::string bits;
  std::string hex;
  std::string duration;
};

TEST(FrameEncoder, WorkedExamples) {
  const Example examples[] = {
      {"N12(A2h)", "000010100010", "0A20", "12 bits = 0.2ms"},
      {"M3(101b)", "011001", "64", "6 bits = 0.1ms"},
      {"N12(A2h) M3(000101b)", "000010100010011001", "0A2640", "18 bits = 0.4ms"},
      {"N3(111b) S6(2Ch)", "111001011001010", "E594", "15 bits = 0.3ms"},
      {"I4(5h)", "01100110", "66", "8 bits = 0.2ms"},
      {"N8(172d)", "10101100", "AC", "8 bits = 0.2ms"},
      {"R600(1b)", std::string(600, '1'), std::string(150, 'F'), "600 bits = 12.0ms"},
      // Blanks are ignored everywhere, even inside numbers.
      {"N 1 2 ( A 2 h )", "000010100010", "0A20", "12 bits = 0.2ms"},
      {"N8(12h)xyz", "00010010", "12", "8 bits = 0.2ms"},
      {"N8(c0h)", "11000000", "C0", "8 bits = 0.2ms"},
      {"N8($1Fd)", "00011111", "1F", "8 bits = 0.2ms"},
      {"N3(1101b)", "101", "A0", "3 bits = 0.1ms"},
      {"N8(1b)", "00000001", "01", "8 bits = 0.2ms"},
      {"N4(-5d)", "0000", "00", "4 bits = 0.1ms"},
      {"N2(1b) S1(1b)", "0100", "40", "4 bits = 0.1ms"},
      {"S2(0b)", "1010", "A0", "4 bits = 0.1ms"},
      {"R0(10b)R-2(10b)R3(b)N1(1b)", "1", "80", "1 bit = 0.0ms"},
      {"N32(8000000000000000h)", std::string(32, '0'), "00000000", "32 bits = 0.6ms"},
      {"N32(FFFFFFFFh)", std::string(32, '1'), "FFFFFFFF", "32 bits = 0.6ms"},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(e.content);
    // Settle index 0 adds no settle part to the duration text.
    const EncodeResult r = encodeFrame(e.content, k20us, 0);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.bitString, e.bits);
    EXPECT_EQ(r.bitCount, static_cast<std::int64_t>(e.bits.size()));
    EXPECT_EQ(r.frameHex, e.hex);
    EXPECT_EQ(r.durationText, e.duration);
    EXPECT_EQ(r.usedText, std::to_string(e.bits.size()) + " of 600");
  }
}

TEST(FrameEncoder, EmptyOrFieldlessContentIsAnEmptyFrame) {
  // Text with no field at all is an accepted empty frame, not an error.
  for (const char* content : {"", "   ", "no fields here"}) {
    const EncodeResult r = encodeFrame(content, k20us, 0);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.bitString, "");
    EXPECT_EQ(r.frameHex, "");
    EXPECT_EQ(r.usedText, "0 of 600");
    EXPECT_EQ(r.durationText, "0 bits = 0.0ms");
  }
}

TEST(FrameEncoder, DurationTexts) {
  struct Case {
    std::string content;
    std::string bitItem;
    int settle;
    std::string duration;
  };
  // The settle index counts tenths of a millisecond. Index 100 adds 10.0 ms to 0.2 ms for 10.2 ms,
  // and 600 adds 60.0 ms to 408.5 ms for 468.5 ms. R5 at 25.0 us is 0.125 ms, shown as 0.1; the
  // total with 0.1 ms of settle is 0.225, shown as 0.2.
  const Case cases[] = {
      {"N12(A2h)", k20us, 100, "12 bits = 0.2ms   (+ Settle time = 10.2 ms)"},
      {"R600(1b)", itemText(ValueList::Bit, 3304), 0, "600 bits = 408.5ms"},
      {"R600(1b)", itemText(ValueList::Bit, 3304), 600,
       "600 bits = 408.5ms   (+ Settle time = 468.5 ms)"},
      // 0.25 ms is a tie: rounded away from zero, not to even.
      {"R10(1b)", "   25.0", 0, "10 bits = 0.3ms"},
      {"R5(1b)", "   25.0", 1, "5 bits = 0.1ms   (+ Settle time = 0.2 ms)"},
      // No settle selection counts as 0.0 ms: no settle part.
      {"N1(1b)", k20us, -1, "1 bit = 0.0ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content + " @" + c.bitItem);
    const EncodeResult r = encodeFrame(c.content, c.bitItem, c.settle);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.durationText, c.duration);
  }
}

TEST(FrameEncoder, RefusalsOfTheLanguage) {
  struct Case {
    std::string content;
    std::string message;
  };
  // Type letters are upper case and bases lower case. A comma between fields is read where a type
  // letter should be, and R accepts only binary values.
  const Case cases[] = {
      {"N8(12h),N8(34h)", "Type missing (S, R, N, M or I)"},
      {"n8(12h)", "Type missing (S, R, N, M or I)"},
      {"N8(12H)", "Basis missing (b, d or h)"},
      {"R3(5d)", "The Repetition mode is possible only with a binary value"},
      {"N(1b)", "Number of bits missing"},
      {"N0(1b)", "Number of bits must be in [1..32] interval"},
      {"N33(1b)", "Number of bits must be in [1..32] interval"},
      // The value is converted before Nbits is looked at.
      {"N(1xd)", "Value is not a number: N(1xd)"},
      {"N8(12h)M(b)", "Number of bits missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const EncodeResult r = encodeFrame(c.content, k20us, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.bitString, "");
    // A refused frame leaves both the used-bits text and the duration text as they were.
    EXPECT_FALSE(r.updatesUsedBits());
    EXPECT_FALSE(r.updatesDuration());
  }
}

// Errors that would otherwise escape the encoder or corrupt the command: each is a clear
// message and a refused frame.
TEST(FrameEncoder, RefusesWhatCannotBeRead) {
  struct Case {
    std::string content;
    std::string message;
  };
  // Each message ends with the offending field's text, so the user sees which field failed. Values
  // wider than 64 bits and bit counts too large to read are reported as not numbers.
  const Case cases[] = {
      {"N8(12xd)", "Value is not a number: N8(12xd)"},
      {"N8(d)", "Value is not a number: N8(d)"},
      {"N8(GGh)", "Value is not a number: N8(GGh)"},
      {"N8(h)", "Value is not a number: N8(h)"},
      {"N8(10000000000000000h)", "Value is not a number: N8(10000000000000000h)"},
      {"N8(99999999999999999999d)", "Value is not a number: N8(99999999999999999999d)"},
      {"Nx(1b)", "Number of bits is not a number: Nx(1b)"},
      {"N99999999999(1b)", "Number of bits is not a number: N99999999999(1b)"},
      {"N8(12h", "Closing ')' missing: N8(12h"},
      {"N8(12h)N4(3h", "Closing ')' missing: N4(3h"},
      {"N4(1021b)", "Binary value may hold only 0 and 1: N4(1021b)"},
      {"R3(1x0b)", "Binary value may hold only 0 and 1: R3(1x0b)"},
      {"M2(0a1b)", "Binary value may hold only 0 and 1: M2(0a1b)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const EncodeResult r = encodeFrame(c.content, k20us, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.tooLong);
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(FrameEncoder, LongFieldsAreShortenedInMessages) {
  const std::string value(100, '7');
  const EncodeResult r = encodeFrame("N8(" + value + "2b)", k20us, 0);
  // The echoed field is cut to 40 characters, N8( plus 37 digits, followed by an ellipsis.
  EXPECT_EQ(r.message, "Binary value may hold only 0 and 1: N8(" + value.substr(0, 37) + "...");
  EXPECT_EQ(encodeFrame("N8(" + value, k20us, 0).message,
            "Closing ')' missing: N8(" + value.substr(0, 37) + "...");
}

TEST(FrameEncoder, TooLongShowsTheTrueCount) {
  struct Case {
    std::string content;
    std::int64_t count;
  };
  // R600(1b)N1(0b) shows that the limit applies to the whole frame: 601 bits. The last case is
  // 4,000,000,000 + 6,000,000,000 + 64 bits, with S32 giving two bits per declared bit.
  const Case cases[] = {
      {"R601(1b)", 601},
      {"R500(10b)", 1000},
      {"R600(1b)N1(0b)", 601},
      // Huge repeat counts are counted, not built; the count is exact beyond 32 bits.
      {"R2000000000(1b)", 2000000000},
      {"R2000000000(10b)R2000000000(111b)S32(0h)", 10000000064},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    const EncodeResult r = encodeFrame(c.content, k20us, 0);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.tooLong);
    EXPECT_EQ(r.message, "Frame too long");
    EXPECT_EQ(r.bitCount, c.count);
    EXPECT_EQ(r.usedText, std::to_string(c.count) + " of 600");
    // A too-long frame still updates the used-bits text with its true count. It does not update
    // the duration and builds no bit string.
    EXPECT_TRUE(r.updatesUsedBits());
    EXPECT_FALSE(r.updatesDuration());
    EXPECT_EQ(r.bitString, "");
    EXPECT_LE(r.frameHex.size(), 160u);
  }
}

TEST(FrameEncoder, LaterFieldErrorsStillReportedAfterAHugeRepeat) {
  // A syntax error after a huge repeat still wins over the too-long report, so parsing continues
  // past the repeat.
  const EncodeResult r = encodeFrame("R2000000000(1b)N8(12H)", k20us, 0);
  EXPECT_FALSE(r.tooLong);
  EXPECT_EQ(r.message, "Basis missing (b, d or h)");
}

TEST(FrameEncoder, NoBitDurationIsRefused) {
  // An empty bit item means no selection, and it refuses even a valid field.
  const EncodeResult r = encodeFrame("N8(1b)", "", 0);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "No bit duration selected");
}

TEST(FrameEncoder, BinaryTextAndHexPacking) {
  // Zero and negative values give an empty text, which is why N4(-5d) encodes as four zeros. Other
  // values have no leading zeros.
  EXPECT_EQ(toBinaryText(0), "");
  EXPECT_EQ(toBinaryText(-5), "");
  EXPECT_EQ(toBinaryText(1), "1");
  EXPECT_EQ(toBinaryText(172), "10101100");
  EXPECT_EQ(toBinaryText(INT64_MAX), std::string(63, '1'));
  // Each group of four bits becomes one upper-case hex digit, read left to right.
  EXPECT_EQ(bitsToHex("0000000110011010"), "019A");
  EXPECT_EQ(bitsToHex("1011110011011110"), "BCDE");
  EXPECT_EQ(bitsToHex("11111111"), "FF");
  EXPECT_EQ(bitsToHex(""), "");
}

}  // namespace
}  // namespace sorvan::frame
