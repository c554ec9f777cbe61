// The battle currencies, as far as the hub needs them. The currency layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Object;
}

class MoneyController : public engine::Behaviour {
 public:
  virtual void Init() {}
  virtual void Clear_Wave() {}
  virtual void Add_JellyPiece(int /*amount*/) {}
  /// Changes the population in use, unchecked: a summon or a placed ant adds its population, its death or sale
  /// takes it away again.
  virtual void Add_Curr_Population(int /*amount*/) {}
  /// Stops the red-jelly income for good.
  virtual void Stop_Income() {}
  /// Whether the population cap holds the population in use plus that many.
  virtual bool IsPossiblePopulation(int /*population*/) const { return true; }
  /// Whether the red jelly minus the price stays at least minus the credit.
  virtual bool Check_Minus_RedJelly(int /*price*/, int /*credit*/) const { return true; }
  /// Changes the red jelly; a negative amount spends.
  virtual void Add_RedJelly(int /*amount*/) {}
  /// Moves the currency panels under a panel that dims the screen, and back home.
  virtual void Set_AllPanelParent(engine::Object* /*parent*/) {}
  virtual void Set_AllPanelParentToOrigin() {}
};
