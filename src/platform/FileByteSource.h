#pragma once
// A regular file read piecewise with pread(), for parsers that need a few parts of a large
// file such as a program file.

#include <string>

#include "core/about/ByteSource.h"

namespace sorvan::platform {

class FileByteSource final : public about::ByteSource {
 public:
  // Opens `path` for reading; isOpen() is false when it is missing, unreadable or not a
  // regular file.
  explicit FileByteSource(const std::string& path);
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  std::uint64_t size() const override { return size_; }
  bool read(std::uint64_t offset, std::size_t count, std::string& out) override;

 private:
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace sorvan::platform
