// One game per data folder: an exclusive lock on a lock file inside the folder, held while the owner
// lives. A second game on the same folder would fight the first over its stores; the operator's tool,
// which shares the backend database by design, takes no lock.
#pragma once

#include <string>

namespace platform {

class InstanceLock {
 public:
  /// The lock file's name inside the data folder.
  static constexpr const char* kFileName = "hillguard.lock";

  InstanceLock() = default;
  /// Gives the lock back.
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  /// Takes the folder's lock without waiting; false with the reason in error() when another holder
  /// has it or the lock file cannot be made.
  bool Take(const std::string& folder);
  bool held() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace platform
