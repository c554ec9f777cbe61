// Each client's requests are metered by a token bucket: a steady rate and a burst. A client past them
// is told to come back later ("429" with the seconds to wait) instead of being served without limit.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimiter(double perSecond, double burst) : rate_(perSecond), burst_(burst) {}

  /// Takes one request of the client; 0 when it may be served, else the seconds until it may.
  double Take(const std::string& client, Clock::time_point now = Clock::now());
  /// Gives back a request taken that turned out not to count.
  void GiveBack(const std::string& client);

 private:
  struct Bucket {
    double tokens;
    Clock::time_point last;
  };
  void ForgetIdle(Clock::time_point now);

  double rate_, burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace backend::server
