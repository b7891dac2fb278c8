#pragma once
// Whole-file reads and crash-safe saves on Linux. A save writes a temporary file beside the
// target, flushes it to disk and renames it over the target, so a process killed at any moment
// leaves either the old file or the complete new one. The temporary file carries the saver's
// process id; a later save removes those left by savers that no longer run.

#include <string>
#include <string_view>

#include "core/catalogue/FileAccess.h"

namespace sorvan::platform {

catalogue::FileRead readWholeFile(const std::string& path);
// False with `error` set when the file could not be written; the target is then untouched.
bool saveFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

class FileStore : public catalogue::FileAccess {
 public:
  catalogue::FileRead read(const std::string& path) override { return readWholeFile(path); }
  bool save(const std::string& path, std::string_view bytes, std::string& error) override {
    return saveFileAtomically(path, bytes, error);
  }
};

}  // namespace sorvan::platform
