/*
 * Moves events from the callers to one writer thread through a bounded queue. Write only appends
 * under the mutex and wakes the writer, which takes the whole queue at once and does the
 * formatting and disk work with the mutex released. The destructor sets stopping_, and the writer
 * leaves its loop only once the queue is empty as well.
 */
#include "platform/FileAnalyticsSink.h"

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "platform/FileModes.h"

namespace platform {

FileAnalyticsSink::FileAnalyticsSink(std::string path) : path_(std::move(path)) {
  // Started in the body, when every member Run uses has been constructed.
  writer_ = std::thread([this] { Run(); });
}

FileAnalyticsSink::~FileAnalyticsSink() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_one();
  writer_.join();
}

void FileAnalyticsSink::Write(nlohmann::json event) {
  {
    std::lock_guard lock(mutex_);
    // Only waiting events count: a batch already taken by the writer leaves room for another
    // 10000.
    if (queue_.size() >= kMaxQueued) {
      ++dropped_;
      return;
    }
    queue_.push_back(std::move(event));
  }
  queued_.notify_one();
}

uint64_t FileAnalyticsSink::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void FileAnalyticsSink::Run() {
  std::FILE* file = nullptr;
  bool warned = false;
  auto warnOnce = [&](const char* what) {
    if (warned) return;
    warned = true;
    engine::Log::Warning("analytics: cannot {0} {1}; events are dropped", what, path_);
  };
  std::deque<nlohmann::json> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) break;  // stopping, and everything handed over is written
      batch.swap(queue_);
    }
    if (!file) {
      std::error_code ec;
      std::filesystem::path parent = std::filesystem::path(path_).parent_path();
      if (!parent.empty()) std::filesystem::create_directories(parent, ec);
      // Events name the player and their play: the owner's alone.
      if (MakePrivateFile(path_)) file = std::fopen(path_.c_str(), "a");
    }
    // A failed open loses this batch; the next one tries again, though the warning is logged once.
    if (!file) {
      warnOnce("open");
    } else {
      for (const nlohmann::json& event : batch) {
        // Names can carry other players' texts: a broken UTF-8 sequence is replaced, never thrown over.
        std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        line += '\n';
        if (std::fwrite(line.data(), 1, line.size(), file) != line.size()) warnOnce("write");
      }
      if (std::fflush(file) != 0) warnOnce("write");
    }
    // The next swap gives this deque to queue_, so events left in it would be written twice.
    batch.clear();
  }
  if (file) std::fclose(file);
}

}  // namespace platform
