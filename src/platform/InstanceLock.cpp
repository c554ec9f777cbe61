#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

/// The process id the holder wrote into the lock file, or "" when there is none.
std::string HolderOf(int fd) {
  char text[32] = {0};
  ssize_t got = pread(fd, text, sizeof text - 1, 0);
  std::string pid = got > 0 ? std::string(text, static_cast<size_t>(got)) : std::string();
  while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
  return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

}  // namespace

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);  // closing the only descriptor of the open file gives the lock back
}

bool InstanceLock::Take(const std::string& folder) {
  if (fd_ >= 0) return true;
  error_.clear();
  std::string path = (std::filesystem::path(folder) / kFileName).string();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return false;
  }
  // flock belongs to the open file, so a second open of the same file conflicts even within one process.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    if (why == EWOULDBLOCK) {
      std::string holder = HolderOf(fd);
      error_ = "the data folder " + folder + " is in use by another hillguard" +
               (holder.empty() ? std::string() : " (process " + holder + ")") +
               "; close it first, or choose another folder with --data-dir";
    } else {
      error_ = "cannot lock " + path + ": " + std::strerror(why);
    }
    close(fd);
    return false;
  }
  // The holder's id is only for the message of a refused second game: the lock stands without it.
  std::string pid = std::to_string(getpid()) + "\n";
  [[maybe_unused]] bool named = ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) > 0;
  fd_ = fd;
  return true;
}

}  // namespace platform
