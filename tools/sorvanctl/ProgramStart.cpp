/*
 * Starts Sorvan as a child process and later asks, without blocking, whether it has ended.
 * startProgram gives the pid that endOfProgram later takes; endOfProgram reaps the child once it
 * has ended.
 */
#include "ProgramStart.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace sorvan::ctl {

std::optional<pid_t> startProgram(const std::vector<std::string>& command, std::string& error) {
  std::vector<char*> argv;
  // posix_spawnp takes char* arrays; the pointers stay valid only while command's strings do,
  // which covers the call.
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t program = 0;
  // posix_spawnp reports failure through its return value, not errno, hence strerror(status).
  const int status = ::posix_spawnp(&program, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (status != 0) {
    error = "cannot start " + command[0] + ": " + std::strerror(status);
    return std::nullopt;
  }
  return program;
}

std::string endOfProgram(pid_t program) {
  int status = 0;
  // WNOHANG makes waitpid return 0 while the program runs and -1 once it has already been reaped,
  // so both give the empty string.
  if (::waitpid(program, &status, WNOHANG) != program) return {};
  if (WIFEXITED(status)) return "ended with exit code " + std::to_string(WEXITSTATUS(status));
  return "ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace sorvan::ctl
