// The trigger overlaps of a world from one step to the next, and the enters and exits they owe.
//
// Each step the world hands in the overlapping pairs it finds; a pair that is new owes an enter, a pair
// that is gone an exit. A collider that leaves the world ends its pairs at once with exits, so one that
// comes back enters anew. Events wait in a queue and go out when the world delivers them (after each step
// and at the end of each frame), in the order they arose, each to the listeners of both objects.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Object.h"

namespace physics {

class Collider2D;

class TriggerPairs {
 public:
  struct Pair {
    Collider2D* a = nullptr;  // the one with the lower serial
    Collider2D* b = nullptr;
    uint64_t order = 0;  // the serials of a and b in one number, which sorts as the pair does (Update sets it)
  };

  /// Where the world puts the pairs overlapping now, found after a step: each pair once, in order of the
  /// serials of a, then b. Empty at each step's start.
  std::vector<Pair>& Found() { return found_; }
  /// Takes the pairs found and queues what changed.
  void Update();
  /// The collider left the world: each of its overlaps ends with an exit.
  void Forget(Collider2D* collider);
  /// Sends the queued events, and those queued while they go out.
  void Deliver();
  size_t overlapCount() const { return pairs_.size(); }

 private:
  struct Event {
    bool enter;
    Collider2D* a;
    Collider2D* b;
    // The objects, to skip a side whose object has been freed meanwhile.
    engine::ObjectRef objectA, objectB;
  };
  void Queue(bool enter, const Pair& pair);

  std::vector<Pair> pairs_;  // sorted by the serials of a, then b
  std::vector<Pair> found_;  // kept from step to step, so that finding the pairs allocates nothing
  std::deque<Event> queue_;
  bool delivering_ = false;
};

}  // namespace physics
