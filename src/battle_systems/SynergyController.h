// The battle's synergy controller, as far as the game-data lookups need it today: whom a synergy
// ability applies to. The synergy layer fills this class in.
#pragma once

class SynergyController {
 public:
  enum class eTarget { E_OTHER = 0, E_ALL_CLASS = 1, E_DEFENDER = 2, E_ATTACKER = 3, E_SUPPORTER = 4 };
};
