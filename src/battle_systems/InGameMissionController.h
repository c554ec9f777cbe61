// The battle missions, as far as the hub needs them. The mission layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class InGameMissionController : public engine::Behaviour {
 public:
  /// Starts the battle's missions.
  virtual void Init() {}
  virtual void Check_Mission(int /*eventCode*/, int /*amount*/) {}
  virtual void Check_Wave_End() {}
  virtual void Check_Add_Mission() {}
};
