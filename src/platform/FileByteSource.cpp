/*
 * Opens a regular file once and keeps its descriptor and the size it had at opening. read() uses
 * pread, so reads share no file position.
 */
#include "platform/FileByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sorvan::platform {

FileByteSource::FileByteSource(const std::string& path) {
  // O_NONBLOCK: opening a named pipe must not wait for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0) return;
  struct stat info {};
  // Anything other than a regular file is closed, leaving isOpen() false and size() 0.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

FileByteSource::~FileByteSource() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileByteSource::read(std::uint64_t offset, std::size_t count, std::string& out) {
  // Written as a subtraction so offset plus count cannot overflow: size 100, offset 90, count 20
  // fails.
  if (fd_ < 0 || offset > size_ || count > size_ - offset) return false;
  out.resize(count);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n =
        ::pread(fd_, out.data() + done, count - done, static_cast<off_t>(offset + done));
    // A read interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // an error, or the file became shorter
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace sorvan::platform
