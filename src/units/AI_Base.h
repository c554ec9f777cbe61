// The unit base class, as far as the game-data lookups and the stat calculator need it today: the unit
// classes, attack and defence types and attack distances that the charts name, the identity a stat is
// computed for, and the initial-value setters a recomputed stat is handed to. The units layer fills this
// class in.
#pragma once

#include "engine/Behaviour.h"

class AI_Base : public engine::Behaviour {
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
  /// Indexes the two-element defence arrays.
  enum class eDefenseType { E_PHYSICAL = 0, E_MAGICAL = 1, E_TOTAL = 2 };
  enum class eAttackDistance { E_NEAR = 0, E_LONG_DISTANCE = 1, E_NONE = 2 };

  virtual int Get_Code() { return 0; }
  virtual int Get_Star() { return 0; }
  virtual eClassType Get_Class() { return eClassType::E_NONE; }

  // Each replaces the initial value and moves the current value by the same difference.
  virtual void Set_Init_Hp(float /*value*/) {}
  virtual void Set_Init_Atk(float /*value*/) {}
  virtual void Set_Init_Defense(eDefenseType /*type*/, float /*value*/) {}
  virtual void Set_Init_AtkSpd(float /*value*/) {}
  virtual void Set_Init_MoveSpd(float /*value*/) {}
  virtual void Set_Init_CriProb(float /*value*/) {}
  virtual void Set_Init_CriDmg(float /*value*/) {}
  virtual void Set_Init_AtkRange(float /*value*/) {}
  virtual void Set_Init_Evasion(float /*value*/) {}
  virtual void Set_Init_Recovery(float /*value*/) {}
};
