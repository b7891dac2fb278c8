#pragma once
// Whole-file reading and saving, as configuration files need it. The Linux implementation is
// platform::FileStore; tests use an in-memory double.

#include <string>
#include <string_view>

namespace sorvan::catalogue {

struct FileRead {
  enum class Status { Ok, Missing, Unreadable };
  Status status = Status::Missing;
  std::string bytes;  // the whole file when Ok
  std::string error;  // why it could not be read when Unreadable (system text)
};

class FileAccess {
 public:
  virtual ~FileAccess() = default;
  virtual FileRead read(const std::string& path) = 0;
  // Replaces the file at `path` with `bytes` as one step: afterwards it holds either its old
  // content or the whole new one. False with `error` set on failure.
  virtual bool save(const std::string& path, std::string_view bytes, std::string& error) = 0;
};

}  // namespace sorvan::catalogue
