// One hit: its attack type, its damage and its option flags. A unit owns its record and refills it for
// each ordinary attack; projectiles, splashes and skills are handed the same record by reference.
#pragma once

#include "units/AI_Base.h"

class AttackInfo {
 public:
  /// Flags of a hit; E_NONE marks a plain one.
  enum eOption : int { E_NONE = 1, E_CRITICAL = 2, E_IGNORE_DEFENSE = 4, E_REFLECTION = 8 };

  void Init(AI_Base::eAttackType type, float damage, eOption option) {
    m_eAttackType = type;
    m_fDmg = damage;
    m_eOption = option;
  }
  bool Has(eOption flag) const { return (m_eOption & flag) != 0; }

  AI_Base::eAttackType m_eAttackType = AI_Base::eAttackType::E_AD;
  /// Before the target's defence; once the target's Damage has run, after it.
  float m_fDmg = 0;
  eOption m_eOption = E_NONE;
};

constexpr AttackInfo::eOption operator|(AttackInfo::eOption a, AttackInfo::eOption b) {
  return static_cast<AttackInfo::eOption>(static_cast<int>(a) | static_cast<int>(b));
}
