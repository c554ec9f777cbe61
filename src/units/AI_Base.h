// The unit base class, as far as the game-data lookups need it today: the unit classes and attack
// types that the charts name. The units layer fills this class in.
#pragma once

class AI_Base {
 public:
  enum class eClassType {
    E_DEFENDER = 0,
    E_ATTACKER = 1,
    E_SUPPORT = 2,
    E_BOSS = 3,
    E_CASTLE = 100,
    E_CASTLE_BARRIER = 101,
    E_TOTAL = 102,
    E_NONE = 103,
  };
  /// Indexes the two-element attack arrays: physical and magical damage.
  enum class eAttackType { E_AD = 0, E_AP = 1, E_TOTAL = 2 };
};
