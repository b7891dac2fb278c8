/*
 * Checks that a raised signal comes out of SignalPipe::take exactly once, that install gives back
 * the same descriptor each time, and that a second signal before reset ends the process with 128
 * plus its number.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/SignalPipe.h"

using sorvan::platform::SignalPipe;

TEST(SignalPipe, ASignalBecomesAByteForTheEventLoop) {
  const int fd = SignalPipe::install();
  ASSERT_GE(fd, 0);
  EXPECT_EQ(SignalPipe::install(), fd);
  EXPECT_EQ(SignalPipe::take(), -1);
  ::raise(SIGTERM);
  EXPECT_EQ(SignalPipe::take(), SIGTERM);
  EXPECT_EQ(SignalPipe::take(), -1);
  // Clears the taken state so SIGHUP counts as a first signal again rather than ending the
  // process.
  SignalPipe::reset();
  ::raise(SIGHUP);
  EXPECT_EQ(SignalPipe::take(), SIGHUP);
  SignalPipe::reset();
}

TEST(SignalPipe, ASecondSignalEndsTheProcessAtOnce) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SignalPipe::reset();
    SignalPipe::install();
    ::raise(SIGINT);   // taken: the close would start now
    ::raise(SIGTERM);  // a second one while it runs
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Exits with 128 plus SIGTERM's number.
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
}
