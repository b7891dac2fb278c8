// The block's layout and handshake: what is read as a command, how replies are written, and
// that no block size or content leads outside the block.

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>

#include "RemoteFakes.h"
#include "core/remote/BlockProtocol.h"
#include "core/remote/ChannelNames.h"

namespace sorvan::remote {
namespace {

using testing::FakeBlock;

struct ReadCase {
  std::size_t blockSize;
  std::string contents;  // from offset 0; the rest of the block is zero
  std::optional<std::string> command;
};

std::string filled(std::size_t count, char c) {
  return std::string(count, c);
}

TEST(BlockProtocol, ReadsTheCommandOnlyBehindFlagOneAndWithinTheBlock) {
  const ReadCase cases[] = {
      {4096, std::string("\x01SendF>Door\0", 12), "SendF>Door"},
      {4096, std::string("\x00SendF>Door\0", 12), std::nullopt},
      {4096, std::string("\x02SendF>Door\0", 12), std::nullopt},
      {4096, std::string("\xFFSendF>Door\0", 12), std::nullopt},
      {4096, "\x01", ""},                    // flag without text
      {4096, "\x01\xE9t\xE9", "\xE9t\xE9"},  // 8-bit text as it stands
      {0, "", std::nullopt},                 // nothing to read at all
      {1, "\x01", ""},                       // flag only
      {6,
       "\x01"
       "Close",
       "Close"},  // no zero byte before the end
      {4,
       "\x01"
       "Close",
       "Clo"},                                                // cut at the end of the block
      {2000, "\x01" + filled(1500, 'A'), filled(1027, 'A')},  // cut at 1027 characters
      {1029, "\x01" + filled(1028, 'A'), filled(1027, 'A')},
  };
  for (const ReadCase& c : cases) {
    FakeBlock block(c.blockSize);
    const auto bytes = block.bytes();
    std::copy_n(c.contents.begin(), std::min(c.contents.size(), bytes.size()), bytes.begin());
    EXPECT_EQ(readCommand(bytes), c.command) << "block of " << c.blockSize << ": " << c.contents;
    EXPECT_EQ(block.flag(), c.blockSize > 0 ? static_cast<unsigned char>(c.contents[0]) : 0);
  }
}

TEST(BlockProtocol, WritesTheReplyWithItsZeroByteThenTheFlag) {
  FakeBlock block(64);
  block.putCommand("LoadConfiguration>/a/much/longer/command/than/the/reply.cfg");
  writeReply(block.bytes(), "OK");
  EXPECT_EQ(block.flag(), 0);
  EXPECT_EQ(block.text(), "OK");
}

TEST(BlockProtocol, CutsAReplyThatDoesNotFitAndKeepsItsZeroByte) {
  struct Case {
    std::size_t blockSize;
    std::string stored;  // the text the block then holds
  };
  for (const Case& c : {Case{0, ""}, Case{1, ""}, Case{2, ""}, Case{3, "("}, Case{8, "(nothi"},
                        Case{11, "(nothing)"}, Case{100, "(nothing)"}}) {
    FakeBlock block(c.blockSize);
    if (c.blockSize > 0) block.bytes()[0] = 1;
    writeReply(block.bytes(), "(nothing)");
    EXPECT_EQ(block.flag(), 0) << c.blockSize;
    EXPECT_EQ(block.text(), c.stored) << c.blockSize;
    if (c.blockSize >= 2) {
      EXPECT_EQ(block.bytes()[1 + c.stored.size()], 0) << c.blockSize;
    }
  }
}

// The other process rewriting the block as fast as it can while it is read: every text read is
// a consistent copy of at most what the block can hold, with no zero byte inside it.
TEST(BlockProtocol, HostileWriterCannotLeadReadsOutOfTheBlock) {
  for (std::size_t size : {std::size_t{3}, std::size_t{40}, std::size_t{1100}}) {
    FakeBlock block(size);
    const auto bytes = block.bytes();
    std::atomic<bool> done{false};
    std::thread writer([&] {
      std::mt19937 random(7);
      while (!done.load()) {
        for (auto& b : bytes) {
          std::atomic_ref<unsigned char>(b).store(random() % 3 == 0 ? 1 : random() & 0xFF,
                                                  std::memory_order_relaxed);
        }
      }
    });
    for (int i = 0; i < 20000; ++i) {
      if (const auto text = readCommand(bytes)) {
        ASSERT_LE(text->size(), std::min(size - 1, kMaxCommandLength));
        ASSERT_EQ(text->find('\0'), std::string::npos);
      }
      if (i % 7 == 0) writeReply(bytes, "(Error Modulation)");
    }
    done = true;
    writer.join();
  }
}

TEST(ChannelNames, BlockIsTheProgramBaseNameFollowedBySM) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/sorvan", "sorvanSM"},
      {"/opt/lab/bench2", "bench2SM"},
      {"C:/Tools/Sorvan.exe", "SorvanSM"},
      {"/home/a.b/Bench.Tool.v2", "Bench.ToolSM"},  // extension from the last '.'
      {"/home/a.b/sorvan", "sorvanSM"},             // a dot in a folder is not an extension
      {"sorvan", "sorvanSM"},
  };
  for (const auto& [file, block] : cases) EXPECT_EQ(blockName(file), block) << file;
  EXPECT_EQ(kEventName, "SorvanEM");
}

}  // namespace
}  // namespace sorvan::remote
