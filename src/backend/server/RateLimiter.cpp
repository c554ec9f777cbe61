// Token buckets per client.
#include "backend/server/RateLimiter.h"

#include <algorithm>

namespace backend::server {

double RateLimiter::Take(const std::string& client, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (buckets_.size() > 100000) ForgetIdle(now);
  auto [it, fresh] = buckets_.try_emplace(client, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    double seconds = std::chrono::duration<double>(now - b.last).count();
    // Callers read the clock before taking the lock, so now may lie before last; such a call adds
    // nothing and never moves last back.
    b.tokens = std::min(burst_, b.tokens + std::max(0.0, seconds) * rate_);
    b.last = std::max(b.last, now);
  }
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return 0;
  }
  return rate_ > 0 ? (1 - b.tokens) / rate_ : 1;
}

// The cap at burst_ holds here too, and a forgotten client needs nothing back.
void RateLimiter::GiveBack(const std::string& client) {
  std::lock_guard lock(mutex_);
  if (auto it = buckets_.find(client); it != buckets_.end()) it->second.tokens = std::min(burst_, it->second.tokens + 1);
}

// A bucket that has filled again says nothing the next request would not make afresh.
void RateLimiter::ForgetIdle(Clock::time_point now) {
  // Runs under the lock Take holds.
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    double seconds = std::chrono::duration<double>(now - it->second.last).count();
    it = it->second.tokens + seconds * rate_ >= burst_ ? buckets_.erase(it) : std::next(it);
  }
}

}  // namespace backend::server
