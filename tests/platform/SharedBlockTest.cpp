// The shared block as Sorvan opens it: never created, refused when another user owns it or
// others may write it, mapped at its real size, and harmless when shrunk beneath the mapping.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "SorvanRemote.h"
#include "platform/ProgramPath.h"
#include "platform/SharedBlock.h"

namespace sorvan::platform {
namespace {

class SharedBlockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& name : names_) ::shm_unlink(name.c_str());
  }
  // A fresh name per test and process, so parallel runs never meet.
  std::string uniqueName(const std::string& tag) {
    return track("/sorvantest-" + std::to_string(::getpid()) + "-" + tag);
  }
  // Removed when the test ends.
  std::string track(const std::string& name) {
    names_.push_back(name);
    return name;
  }
  // Creates the object as a controlling program might, whatever the umask.
  void create(const std::string& name, mode_t mode, off_t size) {
    const int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, mode), 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
  }

 private:
  std::vector<std::string> names_;
};

TEST_F(SharedBlockTest, AMissingBlockIsNeitherCreatedNorReported) {
  const std::string name = uniqueName("missing");
  std::string refusal = "stale";
  EXPECT_EQ(SharedBlock::open(name, refusal), nullptr);
  EXPECT_EQ(refusal, "");
  EXPECT_LT(::shm_open(name.c_str(), O_RDONLY, 0), 0);
}

TEST_F(SharedBlockTest, OpensTheBlockAtItsRealSize) {
  for (off_t size : {off_t{1}, off_t{3}, off_t{4096}, off_t{70000}}) {
    const std::string name = uniqueName("size" + std::to_string(size));
    create(name, 0600, size);
    std::string refusal;
    const auto block = SharedBlock::open(name, refusal);
    ASSERT_NE(block, nullptr) << size;
    EXPECT_EQ(block->bytes().size(), static_cast<std::size_t>(size));
    EXPECT_EQ(refusal, "");
  }
}

TEST_F(SharedBlockTest, RefusesWhatAnotherUserOwnsOrMayWrite) {
  struct Case {
    std::string tag;
    mode_t mode;
    off_t size;
    std::string why;
  };
  const Case cases[] = {
      {"g", 0620, 4096, "can be written by group or others (mode 0620)"},
      {"o", 0602, 4096, "can be written by group or others (mode 0602)"},
      {"all", 0666, 4096, "can be written by group or others (mode 0666)"},
      {"empty", 0600, 0, "is empty"},
  };
  for (const Case& c : cases) {
    const std::string name = uniqueName(c.tag);
    create(name, c.mode, c.size);
    std::string refusal;
    EXPECT_EQ(SharedBlock::open(name, refusal), nullptr) << c.tag;
    EXPECT_EQ(refusal, "Remote control is off: the shared block " + name + " " + c.why);
  }
  // Only root can give a block away to another user.
  if (::geteuid() != 0) GTEST_SKIP() << "another user's block needs root to make";
  const std::string name = uniqueName("other");
  create(name, 0600, 4096);
  const int fd = ::shm_open(name.c_str(), O_RDWR, 0);
  ASSERT_EQ(::fchown(fd, 65534, 65534), 0);
  ::close(fd);
  std::string refusal;
  EXPECT_EQ(SharedBlock::open(name, refusal), nullptr);
  EXPECT_EQ(refusal,
            "Remote control is off: the shared block " + name + " belongs to another user");
}

// The program looks for the block named after its own file, and says in one line why it
// refuses one.
TEST_F(SharedBlockTest, TheProgramOpensTheBlockNamedAfterItsFile) {
  const std::string name = track(SharedBlock::nameFor(programFile()));
  ASSERT_EQ(name, "/test_platformSM");
  ::shm_unlink(name.c_str());
  std::ostringstream errors;
  EXPECT_EQ(SharedBlock::openForThisProgram(errors), nullptr);
  EXPECT_EQ(errors.str(), "");

  create(name, 0666, 4096);
  EXPECT_EQ(SharedBlock::openForThisProgram(errors), nullptr);
  EXPECT_EQ(errors.str(),
            "Remote control is off: the shared block /test_platformSM can be "
            "written by group or others (mode 0666)\n");
  ::shm_unlink(name.c_str());
  create(name, 0600, 4096);
  EXPECT_NE(SharedBlock::openForThisProgram(errors), nullptr);
}

// A controlling program tells a live Sorvan's block from a stale one by its lock.
TEST_F(SharedBlockTest, AnOpenBlockShowsAsServed) {
  const std::string base = "sorvantest-" + std::to_string(::getpid()) + "-held";
  track("/" + base + "SM");
  client::SorvanRemote remote(base, base + "EM");
  EXPECT_FALSE(remote.servedBySorvan());
  std::string refusal;
  {
    const auto block = SharedBlock::open(remote.blockName(), refusal);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(remote.servedBySorvan());
  }
  EXPECT_FALSE(remote.servedBySorvan());
  ::sem_unlink(remote.eventName().c_str());
}

// Another process truncating the block must not kill Sorvan with SIGBUS: the mapping turns
// into private zeros and remote control ends.
TEST_F(SharedBlockTest, ABlockShrunkUnderTheMappingReadsAsZeros) {
  const std::string name = uniqueName("shrunk");
  create(name, 0600, 8192);
  std::string refusal;
  const auto block = SharedBlock::open(name, refusal);
  ASSERT_NE(block, nullptr);
  block->bytes()[0] = 1;
  block->bytes()[5000] = 7;
  EXPECT_FALSE(block->lost());
  const int fd = ::shm_open(name.c_str(), O_RDWR, 0);
  ASSERT_EQ(::ftruncate(fd, 0), 0);
  ::close(fd);
  EXPECT_EQ(block->bytes()[5000], 0);
  EXPECT_EQ(block->bytes()[0], 0);
  block->bytes()[0] = 1;  // writes go nowhere, but they go
  EXPECT_TRUE(block->lost());
}

// A bus error outside a guarded block keeps its usual outcome.
TEST_F(SharedBlockTest, OtherBusErrorsStillEndTheProcess) {
  const std::string guarded = uniqueName("guarded");
  const std::string other = uniqueName("other-mapping");
  create(guarded, 0600, 4096);
  create(other, 0600, 4096);
  std::string refusal;
  const auto block = SharedBlock::open(guarded, refusal);
  ASSERT_NE(block, nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);  // the sanitizers' report of the fault
    ::dup2(quiet, STDERR_FILENO);
    const int fd = ::shm_open(other.c_str(), O_RDWR, 0);
    auto* view = static_cast<volatile unsigned char*>(
        ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    ::ftruncate(fd, 0);
    view[10] = 1;
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace sorvan::platform
