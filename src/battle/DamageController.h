// The battle's floating damage numbers, as far as the units need them. The battle screen fills this in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class DamageController : public engine::Behaviour {
 public:
  /// Flags combined by the caller: the unit's side, then up or down, the hit's kind, or a miss alone.
  enum eDmgOption : int {
    E_ANT = 1,
    E_ENEMY = 2,
    E_PLUS = 4,
    E_MINUS = 8,
    E_CRITICAL = 16,
    E_AD = 32,
    E_AP = 64,
    E_MISS = 128
  };
  /// Shows one number (already whole) at a world position.
  virtual void Spawn_DmgText(engine::Vec3 /*position*/, float /*amount*/, int /*options*/) {}
};
