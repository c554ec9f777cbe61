// The battle's synergy controller, as far as the game-data lookups and the hub need it today: whom a
// synergy ability applies to, set-up and the spawn and death reports. The synergy layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class SynergyController : public engine::Behaviour {
 public:
  enum class eTarget { E_OTHER = 0, E_ALL_CLASS = 1, E_DEFENDER = 2, E_ATTACKER = 3, E_SUPPORTER = 4 };
  enum class eActivateType { E_SPAWN = 0, E_DEATH = 1 };

  virtual void Init() {}
  virtual void Check_Synergy(int /*antCode*/, eActivateType /*type*/) {}
};
