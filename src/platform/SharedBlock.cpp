/*
 * Opens a POSIX shared memory block that already exists, refuses it on the owner and permission
 * checks, maps all of it read-write and takes a shared flock on it. The descriptor stays open for
 * the object's whole life because the lock belongs to it. The destructor unmaps and closes it,
 * which drops the lock.
 */
#include "platform/SharedBlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "core/remote/ChannelNames.h"
#include "platform/ProgramPath.h"

namespace sorvan::platform {

namespace {

// Prints the permission bits as four octal digits, for example "0664".
std::string modeText(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// Why a block may not be used, or empty when it may.
std::string refusalOf(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return "is not a shared memory object";
  if (status.st_uid != ::geteuid()) return "belongs to another user";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "can be written by group or others (mode " + modeText(status.st_mode) + ")";
  }
  if (status.st_size <= 0) return "is empty";
  return {};
}

// Marks the block as served by a live Sorvan. A controlling program testing for a stale block
// holds its exclusive lock only for a moment: wait a little for it.
void holdSharedLock(int fd) {
  // After 50 tries, about 100 ms in all, it goes on without the lock and the block is still used.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

std::unique_ptr<SharedBlock> SharedBlock::open(const std::string& name, std::string& refusal) {
  refusal.clear();
  // Without O_CREAT only an existing block opens; when there is none the result is null with
  // refusal left empty.
  const int fd = ::shm_open(name.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (const std::string why = refusalOf(status); !why.empty()) {
    refusal = "Remote control is off: the shared block " + name + " " + why;
    ::close(fd);
    return nullptr;
  }
  // The mapping covers the size the block has at the moment it is opened.
  const auto size = static_cast<std::size_t>(status.st_size);
  void* view = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (view == MAP_FAILED) {
    ::close(fd);
    return nullptr;
  }
  holdSharedLock(fd);
  return std::unique_ptr<SharedBlock>(
      new SharedBlock(name, fd, static_cast<unsigned char*>(view), size));
}

std::unique_ptr<SharedBlock> SharedBlock::openForThisProgram(std::ostream& errors) {
  const std::string file = programFile();
  if (file.empty()) return nullptr;
  std::string refusal;
  auto block = open(nameFor(file), refusal);
  // Only a refusal is written out; a missing block stays silent.
  if (!refusal.empty()) errors << refusal << '\n';
  return block;
}

std::string SharedBlock::nameFor(const std::string& programFile) {
  return "/" + remote::blockName(programFile);
}

SharedBlock::SharedBlock(std::string name, int fd, unsigned char* view, std::size_t size)
    : name_(std::move(name)), fd_(fd), view_(view), size_(size), guard_(view, size) {}

SharedBlock::~SharedBlock() {
  ::munmap(view_, size_);
  ::close(fd_);
}

std::span<unsigned char> SharedBlock::bytes() {
  return {view_, size_};
}

}  // namespace sorvan::platform
