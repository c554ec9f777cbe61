// A program the test talks to a line at a time: its standard input and output are pipes; every read of
// an answer waits, bounded, for the program's own line.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace hgtest {

class ChildProgram {
 public:
  /// Starts the program with the arguments and, when given, extra environment entries ("NAME=value").
  ChildProgram(std::vector<std::string> args, std::vector<std::string> env = {}) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    // The child of a process with threads may only make async-signal-safe calls: its arguments and
    // environment are made here, before the fork.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto named = [](const std::string& entry, const char* other) {
      const size_t eq = entry.find('=');
      return std::string_view(other).substr(0, eq + 1) == std::string_view(entry).substr(0, eq + 1);
    };
    for (char** e = environ; *e; ++e) {
      bool replaced = false;
      for (const auto& mine : env) replaced = replaced || named(mine, *e);
      if (!replaced) envp.push_back(*e);
    }
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0), ::dup2(out[1], 1);
      ::close(in[1]), ::close(out[0]);
      ::execve(argv[0], argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(in[0]), ::close(out[1]);
    toChild_ = in[1], fromChild_ = out[0];
  }
  ~ChildProgram() {
    if (toChild_ >= 0) ::close(toChild_);
    if (fromChild_ >= 0) ::close(fromChild_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  pid_t Pid() const { return pid_; }
  void Send(const std::string& line) {
    std::string text = line + "\n";
    if (::write(toChild_, text.data(), text.size()) < 0) return;
  }
  /// The next line, or "" when none comes within the time or the program ended.
  std::string ReadLine(std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
      size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd fd{fromChild_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) return "";
      char chunk[4096];
      ssize_t n = ::read(fromChild_, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  /// Sends the command and gathers its answer: the lines before "ok ..." or "error ...", and that line last.
  std::vector<std::string> Ask(const std::string& command) {
    Send(command);
    std::vector<std::string> lines;
    for (;;) {
      std::string line = ReadLine();
      lines.push_back(line);
      if (line.empty() || line.rfind("ok", 0) == 0 || line.rfind("error", 0) == 0) return lines;
    }
  }
  /// Waits, bounded, for the program to end by itself: its exit status, or -1 when it is still running
  /// (or ended by a signal). The lines it writes until then are dropped.
  int WaitForExit(std::chrono::milliseconds limit) {
    if (pid_ <= 0) return -1;
    auto until = std::chrono::steady_clock::now() + limit;
    // Its output ends when it does.
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd fd{fromChild_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) return -1;
      char chunk[4096];
      if (::read(fromChild_, chunk, sizeof chunk) <= 0) break;
    }
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  /// Kills the program at once and reaps it.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  std::string buffer_;
};

}  // namespace hgtest
