// The C++ client against the real block and channel: what it creates, what it reuses or
// replaces, the round trip, withdrawn commands and the completion event.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "SorvanRemote.h"
#include "platform/NamedEvent.h"
#include "support/RemoteResponder.h"

namespace sorvan::client {
namespace {

using namespace std::chrono_literals;

// SorvanRemote is given the base name without a slash and derives the block name /baseSM from it;
// TearDown unlinks the block and the event so a failed test leaves nothing in /dev/shm.
class RemoteClientTest : public ::testing::Test {
 protected:
  const std::string base = "sorvantest-" + std::to_string(::getpid()) + "-client";
  const std::string blockName = "/" + base + "SM";
  const std::string eventName = "/" + base + "EM";

  void TearDown() override {
    ::shm_unlink(blockName.c_str());
    ::sem_unlink(eventName.c_str());
  }
  // A failed stat is reported through EXPECT, and the zeroed status is still returned so the test
  // can go on.
  struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
  }
  // What a controlling program that crashed may leave behind: a command never answered.
  void leaveStaleBlock(mode_t mode) {
    // fchmod is needed because shm_open's mode is reduced by the umask and is ignored when the
    // object already exists.
    const int fd = ::shm_open(blockName.c_str(), O_RDWR | O_CREAT, mode);
    ASSERT_EQ(::fchmod(fd, mode), 0);
    ASSERT_EQ(::ftruncate(fd, 100), 0);
    // Seven bytes: the literal's six characters plus its terminating NUL.
    ASSERT_EQ(::pwrite(fd,
                       "\x01"
                       "Close",
                       7, 0),
              7);
    ::close(fd);
  }
  std::string blockBytes(std::size_t count) {
    const int fd = ::shm_open(blockName.c_str(), O_RDONLY, 0);
    std::string bytes(count, '?');
    EXPECT_EQ(::pread(fd, bytes.data(), count, 0), static_cast<ssize_t>(count));
    ::close(fd);
    return bytes;
  }
  // Replies "re:" plus the command, and an empty result for Mute, which the client reports as no
  // answer.
  static remote::DispatchResult echo(const std::string& command) {
    return {command == "Mute" ? "" : "re:" + command};
  }
};

TEST_F(RemoteClientTest, CreatesAPrivateZeroFilledBlockAndTheEvent) {
  // A umask of 0277 would reduce 0600 to 0400, so a 0600 block proves the client sets the mode
  // explicitly.
  const mode_t umask = ::umask(0277);  // would leave 0400 without the explicit mode
  SorvanRemote remote(base, base + "EM");
  ::umask(umask);
  EXPECT_TRUE(remote.createdBlock());
  EXPECT_FALSE(remote.servedBySorvan());
  const struct stat block = statusOf("/dev/shm/" + base + "SM");
  EXPECT_EQ(block.st_mode & 07777, 0600u);
  EXPECT_EQ(block.st_size, 4096);
  EXPECT_EQ(blockBytes(4096), std::string(4096, '\0'));
  EXPECT_EQ(statusOf("/dev/shm/sem." + base + "EM").st_mode & 07777, 0600u);
}

TEST_F(RemoteClientTest, ReplacesAStaleBlockAndKeepsOneASorvanServes) {
  // The leftover block is open to everyone and holds an unanswered command. The client replaces it
  // with a new zeroed block instead of reusing it.
  leaveStaleBlock(0666);
  {
    SorvanRemote remote(base, base + "EM");
    EXPECT_TRUE(remote.createdBlock());
    EXPECT_EQ(blockBytes(8), std::string(8, '\0'));
  }
  // The responder holds the block as Sorvan would, so the next client sees it served, keeps it,
  // and gets a reply through it.
  testing::RemoteResponder sorvan(blockName, echo);
  SorvanRemote again(base, base + "EM");
  EXPECT_FALSE(again.createdBlock());
  EXPECT_TRUE(again.servedBySorvan());
  EXPECT_EQ(again.request("Hide", 2s), "re:Hide");
}

TEST_F(RemoteClientTest, RefusesAnotherUsersBlock) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's block needs root to make";
  leaveStaleBlock(0600);
  ASSERT_EQ(::chown(("/dev/shm/" + base + "SM").c_str(), 65534, 65534), 0);
  EXPECT_THROW(SorvanRemote(base, base + "EM"), RemoteError);
}

TEST_F(RemoteClientTest, SendsCommandsAndReadsReplies) {
  SorvanRemote remote(base, base + "EM");
  testing::RemoteResponder sorvan(blockName, echo);
  EXPECT_EQ(remote.request("Com>3", 2s), "re:Com>3");
  // Exactly kMaxCommandLength bytes, all non-ASCII, are accepted. One more byte, or a NUL inside
  // the command, throws before anything is sent.
  const std::string longest(SorvanRemote::kMaxCommandLength, '\xE9');
  EXPECT_EQ(remote.request(longest, 2s), "re:" + longest);
  EXPECT_THROW(remote.request(longest + "x", 2s), std::invalid_argument);
  EXPECT_THROW(remote.request(std::string("A\0B", 3), 2s), std::invalid_argument);
}

// A command nobody answers is taken back, so a Sorvan started later does not run it.
TEST_F(RemoteClientTest, AnUnansweredCommandIsWithdrawn) {
  SorvanRemote remote(base, base + "EM");
  EXPECT_EQ(remote.request("Close", 20ms), std::nullopt);
  // After the timeout the block's first byte is zero again, so no command is left waiting for a
  // Sorvan that starts later.
  EXPECT_EQ(blockBytes(1), std::string(1, '\0'));
  testing::RemoteResponder sorvan(blockName, echo);
  EXPECT_EQ(remote.request("Mute", 20ms), std::nullopt);
  // After two unanswered commands the channel still carries a normal round trip.
  EXPECT_EQ(remote.request("Show", 2s), "re:Show");
}

// Completions signalled before a command that signals one are forgotten; its own is seen.
TEST_F(RemoteClientTest, WaitsForTheCompletionOfTheCommandItSent) {
  SorvanRemote remote(base, base + "EM");
  platform::NamedEvent event(eventName);
  event.signalCompletion();
  event.signalCompletion();
  testing::RemoteResponder sorvan(blockName,
                                  [](const std::string&) { return remote::DispatchResult{"OK"}; });
  EXPECT_EQ(remote.request("Ask", 2s), "OK");  // not drained: it signals nothing
  // The two posts made before any command are still pending, so a zero wait succeeds.
  EXPECT_TRUE(remote.waitForCompletion(0ms));
  EXPECT_EQ(remote.request("SendF>Door", 2s), "OK");
  // Sending this command discarded the earlier posts, so only a fresh signal can satisfy the wait.
  EXPECT_FALSE(remote.waitForCompletion(20ms));
  event.signalCompletion();
  EXPECT_TRUE(remote.waitForCompletion(2s));
}

}  // namespace
}  // namespace sorvan::client
