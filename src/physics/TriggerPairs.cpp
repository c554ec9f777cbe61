#include "physics/TriggerPairs.h"

#include <algorithm>

#include "physics/Collider2D.h"

namespace physics {

namespace {

bool Before(const TriggerPairs::Pair& x, const TriggerPairs::Pair& y) { return x.order < y.order; }

}  // namespace

void TriggerPairs::Update() {
  std::vector<Pair>& now = found_;
  for (Pair& p : now) p.order = uint64_t{p.a->serial()} << 32 | p.b->serial();
  // Both lists are sorted: walk them together.
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < now.size()) {
    if (j == now.size() || (i < pairs_.size() && Before(pairs_[i], now[j]))) {
      Queue(false, pairs_[i++]);
    } else if (i == pairs_.size() || Before(now[j], pairs_[i])) {
      Queue(true, now[j++]);
    } else {
      ++i, ++j;
    }
  }
  pairs_.swap(now);
  found_.clear();
}

void TriggerPairs::Forget(Collider2D* collider) {
  auto ends = [collider](const Pair& p) { return p.a == collider || p.b == collider; };
  for (const Pair& p : pairs_)
    if (ends(p)) Queue(false, p);
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), ends), pairs_.end());
}

void TriggerPairs::Queue(bool enter, const Pair& pair) {
  queue_.push_back({enter, pair.a, pair.b, pair.a->gameObject()->ref(), pair.b->gameObject()->ref()});
}

void TriggerPairs::Deliver() {
  if (delivering_) return;
  delivering_ = true;
  while (!queue_.empty()) {
    Event e = queue_.front();
    queue_.pop_front();
    // A freed object's collider is gone with it; an object marked for destruction still holds its collider
    // until the end of the frame, so the other side hears of it, but its own behaviours hear nothing more.
    if (!e.objectA.get() || !e.objectB.get()) continue;
    if (!e.objectA.get()->destroyed()) e.a->SendTrigger(e.enter, *e.b);
    if (e.objectB.get() && e.objectA.get() && !e.objectB.get()->destroyed()) e.b->SendTrigger(e.enter, *e.a);
  }
  delivering_ = false;
}

}  // namespace physics
