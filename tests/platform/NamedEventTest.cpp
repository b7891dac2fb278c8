// The completion event: posted when the controlling program made it, silently skipped when not.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <semaphore.h>
#include <unistd.h>

#include "platform/NamedEvent.h"

namespace sorvan::platform {
namespace {

TEST(NamedEvent, SignalsAnExistingEventOncePerCompletion) {
  const std::string name = "/sorvantest-" + std::to_string(::getpid()) + "-EM";
  NamedEvent event(name);
  event.signalCompletion();  // not there: nothing happens, nothing is created
  // Opening with flags 0, without O_CREAT, fails unless a semaphore of this name exists, so this
  // checks that the earlier signal created none.
  EXPECT_EQ(::sem_open(name.c_str(), 0), SEM_FAILED);

  // O_EXCL makes creation fail if the name is already taken, so the test knows it made this
  // semaphore; it starts at 0 and only the owner may use it.
  sem_t* made = ::sem_open(name.c_str(), O_CREAT | O_EXCL, 0600, 0);
  ASSERT_NE(made, SEM_FAILED);
  // The same object that found nothing earlier now posts, so the lookup happens when signalling
  // and not only at construction.
  event.signalCompletion();
  event.signalCompletion();
  int value = -1;
  ::sem_getvalue(made, &value);
  EXPECT_EQ(value, 2);
  ::sem_close(made);
  ::sem_unlink(name.c_str());
  EXPECT_EQ(NamedEvent().name(), "/SorvanEM");
}

TEST(NamedEvent, LeavesAnotherUsersEventAlone) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's event needs root to make";
  const std::string name = "/sorvantest-" + std::to_string(::getpid()) + "-otherEM";
  // Mode 0666 means the permission bits alone would let this process post; only the owner differs.
  sem_t* made = ::sem_open(name.c_str(), O_CREAT | O_EXCL, 0666, 0);
  ASSERT_NE(made, SEM_FAILED);
  // On Linux a named semaphore is a file under /dev/shm, named with a "sem." prefix and without
  // the leading slash, so chown there hands it to another uid.
  ASSERT_EQ(::chown(("/dev/shm/sem." + name.substr(1)).c_str(), 65534, 65534), 0);
  NamedEvent(name).signalCompletion();
  int value = -1;
  ::sem_getvalue(made, &value);
  // Still 0: the event was not posted, even though the mode would have allowed it.
  EXPECT_EQ(value, 0);
  ::sem_close(made);
  ::sem_unlink(name.c_str());
}

}  // namespace
}  // namespace sorvan::platform
