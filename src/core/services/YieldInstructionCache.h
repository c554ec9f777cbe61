// Shared wait objects for timed routines: one per kind, and one per exact duration in seconds.
// `co_await YieldInstructionCache::WaitForSeconds(0.1f)` waits 0.1 seconds of battle time.
#pragma once

#include "engine/Routine.h"

class YieldInstructionCache {
 public:
  /// A reusable wait; each co_await starts a fresh wait of its kind from that moment.
  struct Wait {
    engine::WaitKind kind = engine::WaitKind::NextFrame;
    float seconds = 0;
    engine::WaitAwaiter operator co_await() const;
  };

  static const Wait& WaitForEndOfFrame();
  static const Wait& WaitForFixedUpdate();
  /// The shared wait of this duration, made on its first request (durations match by exact equality).
  static const Wait& WaitForSeconds(float seconds);
  /// How many durations are cached.
  static size_t CachedCount();
};
