// A test's analytics sink: keeps every event in memory, oldest first, while it is installed.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/Analytics.h"

namespace hgtest {

class RecordingAnalyticsSink : public platform::AnalyticsSink {
 public:
  void Write(nlohmann::json event) override {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  std::vector<nlohmann::json> Recorded() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<nlohmann::json> events_;
};

/// Installs a recording sink for a test's life.
struct RecordedAnalytics {
  std::shared_ptr<RecordingAnalyticsSink> sink = std::make_shared<RecordingAnalyticsSink>();
  platform::AnalyticsSinkScope scope{sink};
  std::vector<nlohmann::json> Recorded() const { return sink->Recorded(); }
};

}  // namespace hgtest
