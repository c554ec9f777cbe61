// The battle's card layer, as far as the hub needs it: the card a summon reads, the wave clear and the
// touch switch. The card layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

struct CardInfo {
  int m_nAntCode = 0;
  int m_nStar = 0;
  int m_nWeaponCode = 0;
  int m_nPopulation = 0;
  int m_nCost = 0;
};

class CardController : public engine::Behaviour {
 public:
  virtual void Init() {}
  virtual void Clear_Wave() {}
  /// Hand cards accept touches only while this holds.
  bool m_isCardCanTouch = false;
};
