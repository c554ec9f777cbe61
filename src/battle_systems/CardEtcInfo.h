// The readout of six secondary stats beside a selected card: critical chance and damage, evasion,
// attack speed, move speed and attack range, as the stat calculator has them now (not scaled by star).
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "units/AI_Base.h"

namespace engine {
class Text;
}

class CardEtcInfo : public engine::Behaviour {
 public:
  /// The weapon code is taken for the caller's convenience; no stat here depends on it.
  void Init(AI_Base::eClassType _eClassType, int _nAntCode, int _nWeaponCode);

  std::array<engine::Text*, 6> m_abilityText{};
};
