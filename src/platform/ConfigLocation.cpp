/*
 * Picks the configuration and state folders from environment variables and the account database,
 * always with a trailing '/'. lastConfigurationPath treats the program folder as portable when it
 * is writable and already holds the file; otherwise it tries XDG_CONFIG_HOME, then HOME's .config,
 * then the program folder. The state folder follows the same order with XDG_STATE_HOME and
 * .local/state. The choose functions take their inputs as arguments.
 */
#include "platform/ConfigLocation.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/ProgramPath.h"

namespace sorvan::platform {

namespace {

std::string withSlash(std::string folder) {
  // An empty folder becomes "/", and "/opt/x" becomes "/opt/x/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and one set to an empty text give the same empty result.
  return value == nullptr ? std::string() : std::string(value);
}

// HOME, or the account's home folder when HOME is unset (as under some service managers).
std::string homeFolder() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  // The account lookup can fail or have no home folder; the result is then empty.
  if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) {
    home = account->pw_dir;
  }
  return home;
}

}  // namespace

std::string chooseConfigurationFolder(const std::string& programFolder, bool portable,
                                      const std::string& xdgConfigHome, const std::string& home) {
  if (portable) return withSlash(programFolder);
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/') {
    return withSlash(xdgConfigHome) + "sorvan/";
  }
  // A home of "/home/u" gives "/home/u/.config/sorvan/".
  if (!home.empty()) return withSlash(home) + ".config/sorvan/";
  // Without XDG or HOME, the program folder is used even when it is not portable.
  return withSlash(programFolder);
}

bool createConfigurationFolder(const std::string& folder) {
  // mkdir -p; the folders made for the user's settings are private to the user.
  const std::string path = withSlash(folder);
  // The search starts at index 1 so the root slash yields no empty prefix; "/a/b/" makes "/a",
  // then "/a/b".
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    // Mode 0700 applies only to folders created here; an existing one is left as it is.
    if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  // True only when the full path is a folder, so a plain file in its place gives false.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string chooseStateFolder(const std::string& xdgStateHome, const std::string& home) {
  if (!xdgStateHome.empty() && xdgStateHome.front() == '/') {
    return withSlash(xdgStateHome) + "sorvan/";
  }
  if (!home.empty()) return withSlash(home) + ".local/state/sorvan/";
  return withSlash(programFolder());
}

std::string stateFolder() {
  return chooseStateFolder(environment("XDG_STATE_HOME"), homeFolder());
}

std::string lastConfigurationPath(bool createFolder) {
  const std::string program = programFolder();
  const std::string besideProgram = withSlash(program) + kLastConfigurationName;
  const bool portable =
      ::access(program.c_str(), W_OK) == 0 && ::access(besideProgram.c_str(), F_OK) == 0;
  const std::string folder =
      chooseConfigurationFolder(program, portable, environment("XDG_CONFIG_HOME"), homeFolder());
  // The program folder is never created, and a failure to create the folder is not reported here.
  if (createFolder && folder != withSlash(program)) createConfigurationFolder(folder);
  return folder + kLastConfigurationName;
}

}  // namespace sorvan::platform
