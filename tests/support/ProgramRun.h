// Runs a built program as a person would, with no standard input, and keeps what it printed.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/Files.h"

namespace hgtest {

struct ProgramOutcome {
  int code = -1;  // the exit code, or 128 + the signal that ended it
  std::string out, err;
};

/// Runs argv[0] (a path, or a name looked up on PATH) with the arguments; what it prints goes through
/// two files in `folder`. Waits until it ends.
inline ProgramOutcome RunProgram(std::vector<std::string> args, const std::string& folder) {
  const std::string outPath = folder + "/program.out", errPath = folder + "/program.err";
  // Everything the child needs is made before the fork: a child of a process with threads may only make
  // async-signal-safe calls, and an allocation there can wait for ever on a lock another thread held.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ProgramOutcome o;
  int status = 0;
  if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  o.out = ReadFile(outPath);
  o.err = ReadFile(errPath);
  return o;
}

}  // namespace hgtest
