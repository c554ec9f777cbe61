// The game's analytics sink: events appended as JSON lines to a file by a writer thread of its own, so
// a frame never waits for the disk. The file stays open for the sink's life and each batch is flushed.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Analytics.h"

namespace platform {

class FileAnalyticsSink : public AnalyticsSink {
 public:
  /// Events waiting for the writer at most; past that a new event is dropped (and counted).
  static constexpr size_t kMaxQueued = 10000;

  explicit FileAnalyticsSink(std::string path);
  /// Writes every event handed over, then joins the writer.
  ~FileAnalyticsSink() override;
  FileAnalyticsSink(const FileAnalyticsSink&) = delete;
  FileAnalyticsSink& operator=(const FileAnalyticsSink&) = delete;

  void Write(nlohmann::json event) override;
  /// Events dropped because the writer had fallen kMaxQueued behind.
  uint64_t dropped() const;

 private:
  void Run();

  const std::string path_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<nlohmann::json> queue_;  // handed from the recording thread to the writer under mutex_
  bool stopping_ = false;
  uint64_t dropped_ = 0;
  std::thread writer_;
};

}  // namespace platform
