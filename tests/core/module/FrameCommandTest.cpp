// Field 4 of a record read into wire bytes, and the acknowledgement time limit.

#include <gtest/gtest.h>

#include <string>

#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"
#include "core/module/FrameCommand.h"

namespace sorvan::module {
namespace {

const std::string kExample1 = "0E02010101030100000001000003020A20";

// The command bytes a transmission gets from a record, read with the rest of it.
std::optional<catalogue::CommandBytes> commandBytesFromRecord(const std::string& record) {
  return catalogue::readFrameRecord(record).command;
}

std::string frameRecord(const std::string& field4) {
  return "T:Door!1!N12(A2h)!2!10!3!0!4!" + field4 + "!5!0";
}

TEST(FrameCommandTest, Example1GivesItsSeventeenBytes) {
  const auto bytes = commandBytesFromRecord(frameRecord(kExample1));
  ASSERT_TRUE(bytes);
  const std::vector<std::uint8_t> expected{0x0E, 0x02, 0x01, 0x01, 0x01, 0x03, 0x01, 0x00, 0x00,
                                           0x00, 0x01, 0x00, 0x00, 0x03, 0x02, 0x0A, 0x20};
  EXPECT_EQ(*bytes, expected);
}

// Bit index 5 (21.0 us) or 4 and a one-digit content put marker-like texts before the real
// markers; the command text must still be found.
TEST(FrameCommandTest, MarkerLikeFieldsDoNotHideTheCommand) {
  const std::string records[] = {
      "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!5!4!" + kExample1 + "!5!",
      "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!4!4!" + kExample1 + "!5!",
  };
  for (const auto& record : records) {
    const auto bytes = commandBytesFromRecord(record);
    ASSERT_TRUE(bytes) << record;
    EXPECT_EQ(bytes->size(), 17u) << record;
  }
}

TEST(FrameCommandTest, RefusedRecords) {
  const std::string refused[] = {
      frameRecord("?"),                       // never encoded
      "S:Loop!1!Send Door\xB6!2!",            // a script record
      "T:Door!1!N12(A2h)!2!10!3!0!4!0E02",    // no "!5!"
      "T:Door!1!N12(A2h)!2!10!3!0!0E02!5!0",  // no "!4!"
      "T:Door!1!!5!x!4!0E02",                 // markers in the wrong order
      frameRecord(""),                        // empty command
      frameRecord("0"),                       // no whole byte
      frameRecord("0E0G"),                    // not hexadecimal
      frameRecord("0E 2"),                    // blank inside
      frameRecord("-1" + kExample1),          // sign
      frameRecord(std::string(514, '0')),     // beyond the 256-byte buffer
  };
  for (const auto& record : refused) EXPECT_FALSE(commandBytesFromRecord(record)) << record;
}

TEST(FrameCommandTest, AcceptedEdges) {
  struct Case {
    std::string field4;
    std::size_t count;
  };
  const Case cases[] = {
      {std::string(512, 'F'), 256},  // the whole buffer
      {kExample1 + "5", 17},         // an odd last digit is ignored
      {"0e02abcdef", 5},             // lower case reads as well
  };
  for (const auto& c : cases) {
    const auto bytes = commandBytesFromRecord(frameRecord(c.field4));
    ASSERT_TRUE(bytes) << c.field4;
    EXPECT_EQ(bytes->size(), c.count) << c.field4;
  }
  EXPECT_EQ(commandBytesFromRecord(frameRecord("0e02abcdef"))->back(), 0xEF);
}

TEST(FrameCommandTest, TimeLimit) {
  struct Case {
    std::uint8_t b5;
    std::uint8_t b6;
    int length;
    int settle;
    int seconds;
  };
  const Case cases[] = {
      {3, 1, 12, 0, 1},        // Example 1 of the encoder
      {3, 1, 12, 100, 1},      // Example 2: 10 ms settle, no bounce
      {7, 1, 600, 0, 1},       // 600 bits, no bounce
      {7, 165, 600, 600, 11},  // the largest the encoder can produce
      {255, 255, 8, 0, 2},     // 520200 rounds up to a second
      {7, 165, 600, 0, 2},     // 693000 rounds up
      {7, 100, 600, 199, 2},   // settle 19900 / 10000
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> command(17, 0);
    command[5] = c.b5;
    command[6] = c.b6;
    EXPECT_EQ(acknowledgementTimeLimit(command, c.length, c.settle), c.seconds)
        << int(c.b5) << " " << int(c.b6) << " " << c.length << " " << c.settle;
  }
}

TEST(FrameCommandTest, TimeLimitOfAShortCommandCountsMissingBytesAsZero) {
  EXPECT_EQ(acknowledgementTimeLimit({0x0E, 0x02}, 600, 600), 1);
  EXPECT_EQ(acknowledgementTimeLimit({0x0E, 0x02, 0, 0, 0, 7}, 600, 600), 1);
}

// The time limit's inputs come from the record sent, not from whatever a panel shows.
TEST(FrameCommandTest, OutgoingFrameTakesItsTimingFromTheRecord) {
  const std::string settled =
      "T:Settle and parasites!1!R4(10b) M16(5A5Ah)!2!B0003J0005G000A00040006!3!400!4!"
      "0E1E28110407040102040745050105AA99669966!5!";
  const OutgoingFrame frame = outgoingFrameOf(settled);
  ASSERT_TRUE(frame.command);
  EXPECT_EQ(frame.command->size(), 20u);
  EXPECT_EQ(frame.settleIndex, 100);  // 10.0 ms
  const frame::EncodeResult encoded =
      frame::encodeFrame("R4(10b) M16(5A5Ah)", frame::itemText(frame::ValueList::Bit, 400), 100);
  ASSERT_TRUE(encoded.ok);
  EXPECT_EQ(frame.bitStringLength, static_cast<int>(encoded.bitString.size()));

  const OutgoingFrame script = outgoingFrameOf("S:Loop!1!Send Door!2!");
  EXPECT_FALSE(script.command);
  EXPECT_EQ(script.bitStringLength, 0);
  EXPECT_EQ(script.settleIndex, 0);
}

}  // namespace
}  // namespace sorvan::module
