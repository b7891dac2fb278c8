#pragma once
// Any program run to its end as a shell user runs it: its arguments, a few environment
// variables, a working folder; what it printed on stdout and stderr and its exit status.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sorvan::e2e {

struct ProcessRun {
  int exitCode = -1;
  std::string out, err;
};

struct ProcessSetting {
  std::vector<std::pair<std::string, std::string>> env;
  std::string folder;  // the working folder; empty: the test's own
};

namespace detail {

inline std::string takeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  unlink(path.c_str());
  return bytes.str();
}

inline int scratchFile(std::string& path) {
  path = "/tmp/sorvan-e2e-run-XXXXXX";
  return mkstemp(path.data());
}

}  // namespace detail

inline ProcessRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             const ProcessSetting& setting = {}) {
  std::string outPath, errPath;
  const int out = detail::scratchFile(outPath);
  const int err = detail::scratchFile(errPath);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out, 1);
    dup2(err, 2);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, 0);
    for (const auto& [name, value] : setting.env) setenv(name.c_str(), value.c_str(), 1);
    if (!setting.folder.empty() && chdir(setting.folder.c_str()) != 0) _exit(126);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(out);
  close(err);
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = detail::takeFile(outPath);
  run.err = detail::takeFile(errPath);
  return run;
}

}  // namespace sorvan::e2e
