/*
 * Lists the names of the regular files directly inside a folder, stopping quietly at the first
 * error the directory iteration reports.
 */
#include "platform/FolderListing.h"

#include <filesystem>
#include <system_error>

namespace sorvan::platform {

std::vector<std::string> regularFileNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    // An entry whose type cannot be read counts as not regular and is skipped, without ending the
    // listing.
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace sorvan::platform
