// The battle currencies, as far as the hub needs them. The currency layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class MoneyController : public engine::Behaviour {
 public:
  virtual void Init() {}
  virtual void Clear_Wave() {}
  virtual void Add_JellyPiece(int /*amount*/) {}
  /// Changes the population in use: a summon or a placed ant adds its population, its death or sale
  /// takes it away again.
  virtual void Add_Curr_Population(int /*amount*/) {}
  /// Stops the red-jelly income for good.
  virtual void Stop_Income() {}
};
