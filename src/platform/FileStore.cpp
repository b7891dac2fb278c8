#include "platform/FileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace sorvan::platform {

namespace {

std::string systemError(int code) {
  return std::strerror(code);
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A link is saved through, so the link stays and the file it names gets the new content; a
// link to a file that does not exist yet names the file to create, as the system's own open
// would. The links are followed one by one, since realpath() fails on a dangling one. False
// (errno ELOOP) for a loop of links.
bool resolveTarget(const std::string& path, std::string& target) {
  constexpr int kMaxLinks = 40;  // the kernel's own limit on nested links
  target = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char next[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), next, sizeof next - 1);
    if (n <= 0) return true;
    const std::string named(next, static_cast<std::size_t>(n));
    target = named.front() == '/' ? named : folderOf(target) + "/" + named;
  }
  errno = ELOOP;
  return false;
}

// The mode of the file being replaced, or what a new file would get from the umask.
mode_t modeFor(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// ".LastSorvan.cfg.tmp-<pid>-": the saving process is in the name, so leftovers of a process
// that was killed in the middle of a save can be told from a save under way.
std::string temporaryPrefix(const std::string& target) {
  std::string prefix = ".";
  prefix += baseName(target);
  prefix += ".tmp-";
  return prefix;
}

// Removes the temporary files that killed savers left beside `target`.
void removeLeftovers(const std::string& folder, const std::string& target) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::string prefix = temporaryPrefix(target);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      ::unlink((folder + "/" + name).c_str());
    }
  }
  ::closedir(dir);
}

// Makes the rename itself durable; a failure here does not undo a completed save.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

catalogue::FileRead readWholeFile(const std::string& path) {
  using Status = catalogue::FileRead::Status;
  catalogue::FileRead result;
  // O_NONBLOCK: opening a named pipe must not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int code = errno;
    result.status = (code == ENOENT || code == ENOTDIR) ? Status::Missing : Status::Unreadable;
    result.error = systemError(code);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // A folder is no file: the same answer as for a path with nothing there. A pipe or a
    // device could block or never end, so it is refused.
    const bool folder = S_ISDIR(info.st_mode);
    ::close(fd);
    result.status = folder ? Status::Missing : Status::Unreadable;
    result.error = folder ? systemError(EISDIR) : "Not a regular file";
    return result;
  }
  if (info.st_size > 0) result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.status = Status::Unreadable;
      result.error = systemError(errno);
      result.bytes.clear();
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = Status::Ok;
  return result;
}

bool saveFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
  std::string target;
  if (!resolveTarget(path, target)) {
    error = "Cannot write \"" + path + "\": " + systemError(errno);
    return false;
  }
  const std::string folder = folderOf(target);
  std::string temporary =
      folder + "/" + temporaryPrefix(target) + std::to_string(::getpid()) + "-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    error = "Cannot write \"" + path + "\": " + systemError(errno);
    return false;
  }
  int failure = 0;
  errno = 0;
  if (::fchmod(fd, modeFor(target)) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
    failure = errno != 0 ? errno : EIO;
  }
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
  if (failure != 0) {
    error = "Cannot write \"" + path + "\": " + systemError(failure);
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(folder);
  removeLeftovers(folder, target);
  return true;
}

}  // namespace sorvan::platform
