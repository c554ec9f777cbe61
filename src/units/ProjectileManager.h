// The projectile pool, as far as the battle hub needs it. The projectile layer fills this in.
#pragma once

#include "engine/Behaviour.h"

class ProjectileManager : public engine::Behaviour {
 public:
  /// Every projectile back to its pool.
  virtual void AllPooling() {}
};
