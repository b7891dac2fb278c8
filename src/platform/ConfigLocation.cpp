#include "platform/ConfigLocation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/ProgramPath.h"

namespace sorvan::platform {

namespace {

std::string withSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// mkdir -p; the folders made for the user's settings are private to the user.
void createFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string step = folder.substr(0, slash);
    if (::mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

std::string chooseConfigurationFolder(const std::string& programFolder, bool programFolderWritable,
                                      const std::string& xdgConfigHome, const std::string& home) {
  if (programFolderWritable) return withSlash(programFolder);
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
    return withSlash(xdgConfigHome) + "sorvan/";
  }
  if (!home.empty()) return withSlash(home) + ".config/sorvan/";
  return withSlash(programFolder);
}

std::string lastConfigurationPath(bool createFolder) {
  const std::string program = programFolder();
  const bool writable = ::access(program.c_str(), W_OK) == 0;
  const std::string folder = chooseConfigurationFolder(
      program, writable, environment("XDG_CONFIG_HOME"), environment("HOME"));
  if (createFolder && folder != withSlash(program)) createFolders(folder);
  return folder + kLastConfigurationName;
}

}  // namespace sorvan::platform
